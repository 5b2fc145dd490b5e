// Level-play bookkeeping in the settings store: which level was started when, and how often it
// was played, plus the remote-notification flag. All state is in the store, so every instance
// behaves as one.
#pragma once

#include "engine/base/Ref.h"

#include <cstdint>

class TovPersistence : public engine::Ref {
public:
    // The process-wide instance, created on first use and kept until the process ends or
    // resetProcessState().
    static TovPersistence* getInstance();
    // Lets the process-wide instance go (a fresh run; see testing/GameProcessState.cpp). Its
    // state is all in the settings store, so nothing is forgotten but the object.
    static void resetProcessState();
    // A new instance, autoreleased; null when its init fails.
    static TovPersistence* create();

    ~TovPersistence() override = default;
    virtual bool init();

    // Records the start of a level: when it differs from the last one recorded, writes the level,
    // a play time of 0 s, today's local date and a play count of 0. A retry of the same level
    // writes nothing. These keys are not flushed here; the store's next flush saves them.
    void setBeginLevel(int32_t level);

    int getPlayLevelCount() const;
    // Adds one to the play count, without a flush.
    void increasingPlayLevelCount();

    bool getRegisterForRemoteNotifications() const;
    // Stores the flag and flushes.
    void setRegisterForRemoteNotifications(bool flag);

protected:
    TovPersistence() = default;
};
