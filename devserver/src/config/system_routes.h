#pragma once

#include "http/route_module.h"

namespace devserver {

class SystemConfig;

// GET "/system/config": costs, plans, names and links of the market; no sign-in needed.
class SystemRoutes : public RouteModule {
public:
    explicit SystemRoutes(const SystemConfig& config);
    void addRoutes(Router& router) override;

private:
    const SystemConfig& _config;
};

} // namespace devserver
