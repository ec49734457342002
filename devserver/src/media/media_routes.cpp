/*
 * Adds one GET route at the server's origin that turns the captured file name into a stored image
 * file and sends it. ApiError 404 is thrown when the store rejects the name or finds no such file.
 */
#include "media/media_routes.h"

#include "http/api_error.h"
#include "http/file_response.h"
#include "http/router.h"
#include "media/media_store.h"

#include <httplib.h>

namespace devserver {

MediaRoutes::MediaRoutes(const MediaStore& store)
    : _store(store)
{
}

void MediaRoutes::addRoutes(Router& router)
{
    router.getAtOrigin(MediaStore::routePattern, [this](const httplib::Request& req, httplib::Response& res) {
        // matches[1] is the name captured by routePattern's group; fileFor checks it against the
        // same name pattern again.
        const auto file = _store.fileFor(req.matches[1]);
        if (!file)
            throw ApiError(404, "Image not found");
        sendFile(res, *file, contentTypeFor(*file));
    });
}

} // namespace devserver
