// An interval action that does nothing for its duration: a pause inside a sequence.
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float seconds);
    DelayTime* clone() const override;
    void update(float) override {}
};

} // namespace engine
