#include "updates/update_routes.h"

#include "http/api_error.h"
#include "http/file_response.h"
#include "http/router.h"

#include <httplib.h>

namespace devserver {

UpdateRoutes::UpdateRoutes(std::filesystem::path dir)
    : _dir(std::move(dir))
{
}

void UpdateRoutes::addRoutes(Router& router)
{
    // One plain file name: letters, digits and ".+-_", never starting with a dot, so no path
    // can leave the folder.
    router.getAtOrigin(R"(/updates/([A-Za-z0-9_][A-Za-z0-9._+-]{0,200}))",
                       [this](const httplib::Request& req, httplib::Response& res) {
                           const std::string name = req.matches[1];
                           const auto file = _dir / name;
                           if (name.find("..") != std::string::npos || !std::filesystem::is_regular_file(file))
                               throw ApiError(404, name == "appcast.xml" ? "No release feed has been published"
                                                                         : "File not found");
                           sendFile(res, file, contentTypeFor(file));
                       });
}

} // namespace devserver
