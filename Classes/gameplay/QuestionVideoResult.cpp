/*
 * Packs the question, a flag and the reward event into one callback. A result passes three tests
 * in order: is it the first, is the question still running, and was the video watched.
 */
#include "Classes/gameplay/QuestionVideoResult.h"

#include "Classes/screens/CustomDialog.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"

#include <memory>
#include <string>

namespace pellora {

AdsBase::VideoCallback questionVideoResult(CustomDialog* question, const qv::QVEvent<>& reward,
                                           const char* video) {
    engine::RefPtr<CustomDialog> held(question);
    // Copies of the callback share this flag; a plain captured bool would let each copy answer
    // once.
    auto answered = std::make_shared<bool>(false);
    // The events are process-wide objects, so the reward outlives the callback.
    const qv::QVEvent<>* rewardEvent = &reward;
    return [held, answered, rewardEvent, name = std::string(video)](bool watched) {
        if (*answered) {
            return;
        }
        *answered = true;
        if (!held->isRunning()) {
            engine::logWarning("game",
                               "%s ended after its question left the scene; its result is dropped",
                               name.c_str());
            return;
        }
        if (watched) {
            // Registered before hide, so the closing cannot end without it.
            held->addHideEndedCallback([rewardEvent] { rewardEvent->dispatch(); }, 0);
        }
        held->hide();
    };
}

} // namespace pellora
