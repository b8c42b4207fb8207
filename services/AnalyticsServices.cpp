/*
 * Holds the one service shared by the process and lets the application replace it.
 */
#include "services/AnalyticsServices.h"

#include <utility>

#include "services/LogOnlyAnalyticsService.h"

namespace Crosswords {
namespace {

// Created on first use, so Current works before any Install.
std::unique_ptr<IAnalyticsService>& Installed() {
    static std::unique_ptr<IAnalyticsService> service = std::make_unique<LogOnlyAnalyticsService>();
    return service;
}

}  // namespace

IAnalyticsService& AnalyticsServices::Current() { return *Installed(); }

std::unique_ptr<IAnalyticsService> AnalyticsServices::Install(std::unique_ptr<IAnalyticsService> service) {
    if (!service) service = std::make_unique<LogOnlyAnalyticsService>();
    // The old service leaves with the caller; references from Current die with it.
    std::swap(Installed(), service);
    return service;
}

}  // namespace Crosswords
