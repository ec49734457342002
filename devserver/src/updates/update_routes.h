#pragma once

#include "http/route_module.h"

#include <filesystem>

namespace devserver {

// The release feed and installers, straight from a folder the operator or a test fills:
// "/updates/appcast.xml" and "/updates/<file>", at the server's origin.
class UpdateRoutes : public RouteModule {
public:
    explicit UpdateRoutes(std::filesystem::path dir);
    void addRoutes(Router& router) override;

private:
    std::filesystem::path _dir;
};

} // namespace devserver
