#pragma once

namespace devserver {

class Router;

// One area of the API (accounts, translation, history, ...). The server lists its modules in
// one place; a new area is one more module.
class RouteModule {
public:
    virtual ~RouteModule() = default;
    virtual void addRoutes(Router& router) = 0;
};

} // namespace devserver
