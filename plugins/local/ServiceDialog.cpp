/*
 * Turns the given answers into the buttons of an overlay dialog, each wrapped so that the first
 * one chosen closes the dialog and any later one does nothing.
 */
#include "plugins/local/ServiceDialog.h"

#include "engine/base/RefPtr.h"
#include "plugins/local/OverlayModal.h"

#include <memory>
#include <utility>

namespace plugins {

void openServiceDialog(const std::string& title, const std::string& text,
                       std::vector<ServiceAnswer> answers) {
    // The dialog holds its answers, each of which needs the dialog: a weak link breaks the
    // cycle.
    auto dialog = std::make_shared<OverlayModal*>(nullptr);
    std::vector<OverlayModal::Choice> choices;
    std::function<void()> last;
    for (size_t i = 0; i < answers.size(); ++i) {
        std::function<void()> answer = [dialog, action = answers[i].action] {
            if (*dialog) {
                // The reference keeps the dialog alive through close() and the action, while the
                // shared pointer is cleared first so that a repeated answer finds null.
                engine::RefPtr<OverlayModal> closing(*dialog);
                *dialog = nullptr;
                closing->close();
                if (action) {
                    action();
                }
            }
        };
        choices.push_back({answers[i].title, answer, i == 0});
        // Overwritten on each round, so the final answer doubles as the back action; without
        // answers it stays empty.
        last = answer;
    }
    OverlayModal* modal = OverlayModal::create(OverlayModal::Kind::Dialog, title, text,
                                               std::move(choices), std::move(last));
    *dialog = modal;
    modal->open();
}

} // namespace plugins
