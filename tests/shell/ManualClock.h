// A clock the test moves by hand, installed as the platform's clock while it lives.
#pragma once

#include "engine/platform/ClockSource.h"
#include "engine/platform/Platform.h"

namespace pellora::testing {

class ManualClock : public engine::ClockSource {
public:
    ManualClock() {
        engine::PlatformServices services;
        services.clock = this;
        engine::Platform::install(services);
    }
    ~ManualClock() override { engine::Platform::reset(); }

    int64_t monotonicMicroseconds() const override { return _monotonic; }
    int64_t wallMilliseconds() const override { return _wall; }

    void advanceMicroseconds(int64_t microseconds) {
        _monotonic += microseconds;
        _wall += microseconds / 1000;
    }
    void setWallMilliseconds(int64_t milliseconds) { _wall = milliseconds; }

private:
    int64_t _monotonic = 1'000'000;
    int64_t _wall = 1'767'225'600'000; // 2026-01-01 00:00 UTC
};

} // namespace pellora::testing
