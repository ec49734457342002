/*
 * Registers the one route, GET /system/config, which sends the market's whole configuration object
 * through sendOk. The route keeps a reference to the SystemConfig, so that object must outlive the
 * router.
 */
#include "config/system_routes.h"

#include "config/system_config.h"
#include "http/envelope.h"
#include "http/router.h"

#include <httplib.h>

namespace devserver {

SystemRoutes::SystemRoutes(const SystemConfig& config)
    : _config(config)
{
}

void SystemRoutes::addRoutes(Router& router)
{
    router.get("/system/config", [this](const httplib::Request&, httplib::Response& res) {
        sendOk(res, _config.clientView());
    });
}

} // namespace devserver
