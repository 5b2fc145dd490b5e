// --autoplay: the bot plays the game scene through the player's own input and frames, so its
// shots are recorded and traced like a script's.
#include "Classes/board/EggMatrixManager.h"
#include "Classes/gameplay/MainGame.h"
#include "app/headless/ScriptPlayer.h"
#include "bot/BotGame.h"
#include "bot/BotPlayer.h"
#include "bot/PlayerInput.h"
#include "engine/director/Director.h"

namespace pellora::headless {

using engine::Vec2;

void ScriptPlayer::autoplay(std::ostream& out) {
    // The bot's touches go through give(), its frames through step().
    class Input : public bot::PlayerInput {
    public:
        explicit Input(ScriptPlayer& player) : _player(player) {}
        void touchBegan(const Vec2& p) override {
            _player.give(RecordedInput::Kind::TouchBegan, p);
        }
        void touchMoved(const Vec2& p) override {
            _player.give(RecordedInput::Kind::TouchMoved, p);
        }
        void touchEnded(const Vec2& p) override {
            _player.give(RecordedInput::Kind::TouchEnded, p);
        }
        bool step() override { return _player.step(1); }
        uint64_t frame() const override { return static_cast<uint64_t>(_player._framesRun); }

    private:
        ScriptPlayer& _player;
    };
    Input input(*this);
    bot::BotPlayer player(input);
    const long limit =
        _options.frameLimit >= 0 ? _options.frameLimit : static_cast<long>(bot::kMaxGameFrames);
    while (!_stopped && _framesRun < limit && !engine::Director::getInstance().isEnded()) {
        MainGame* g = game();
        const bool playing = g && g->getMatrixManager() && g->isLayoutLoaded();
        if (playing && (g->getInputLocked() ||
                        (g->getModeType() == 0 && g->getMatrixManager()->countEggs() == 0))) {
            break; // won or lost
        }
        // Before a game scene is up (the launch, a menu) the frames just run.
        if (!(playing ? player.step() : step(1))) {
            break;
        }
    }
    checkEnded(out);
}

} // namespace pellora::headless
