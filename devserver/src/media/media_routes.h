#pragma once

#include "http/route_module.h"

namespace devserver {

class MediaStore;

// Serves kept images at the server's origin ("/media/<name>"), outside the API prefix.
class MediaRoutes : public RouteModule {
public:
    explicit MediaRoutes(const MediaStore& store);
    void addRoutes(Router& router) override;

private:
    const MediaStore& _store;
};

} // namespace devserver
