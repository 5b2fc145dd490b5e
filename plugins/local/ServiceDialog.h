// The dialogs of the desktop's games, social and review simulations: a panel with a question
// and answers over the standing game. Each answer closes the dialog, then runs; the back key
// gives the last answer (the "not now" one).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace plugins {

struct ServiceAnswer {
    std::string title;
    std::function<void()> action;
};

// Opens the dialog on the overlay; answers are given first to last, the first one in the
// strong colour.
void openServiceDialog(const std::string& title, const std::string& text,
                       std::vector<ServiceAnswer> answers);

} // namespace plugins
