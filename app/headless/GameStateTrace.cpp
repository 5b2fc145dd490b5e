/*
 * Turns the running game into one line of text, hashes that text and reads such lines back from a
 * run's output. gameStateText collects the fields, formatTraceLine puts the frame number and the
 * hash in front, and readTrace finds the lines again by their shape and files them by frame.
 * Writer and reader share the layout "FRAME HASH scene=...", so a change to the leading fields has
 * to be made on both sides. A change to the text of a field also changes the hashes, and earlier
 * traces then no longer agree.
 */
#include "app/headless/GameStateTrace.h"

#include "Classes/board/EggKind.h"
#include "Classes/board/EggMatrixManager.h"
#include "Classes/board/EggSprite.h"
#include "Classes/gameplay/Dinosaur.h"
#include "Classes/gameplay/MainGameEndless.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "qv/QVDialog.h"
#include "qv/QVDialogManager.h"

#include <cinttypes>
#include <cstdio>
#include <sstream>

namespace pellora::headless {
namespace {

// Nine significant digits tell any two different floats apart, so a position that differs in its
// last bit shows in the text and the hash.
std::string exact(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

std::string kindOf(const EggSprite* egg) {
    return egg ? std::to_string(egg->getEggType()) : "-";
}

} // namespace

std::string gameStateText() {
    std::ostringstream out;
    engine::Scene* running = engine::Director::getInstance().getRunningScene();
    out << "scene="
        << (running && !running->getChildren().empty()
                ? running->getChildren().front()->getClassName()
                : "none");
    MainGame* game = MainGame::getInstance();
    EggMatrixManager* rules = game ? game->getMatrixManager() : nullptr;
    // Without a game or its matrix manager the board's fields are left out altogether, and
    // "popup=" follows the scene directly.
    if (rules) {
        out << " cells=";
        // The row bound is inclusive and the column bound is not: a row maximum of 10 writes 11
        // rows, parted by "/".
        for (int row = 0; row <= rules->getMaxRowDefault(); ++row) {
            out << (row ? "/" : "");
            for (int column = 0; column < rules->getMaxColumnDefault(); ++column) {
                const EggSprite* egg = game->getEggAt(column, row);
                // One character for a cell, so columns line up by position: type 3 is written as
                // '3', an empty cell as '.'.
                out << (egg ? static_cast<char>('0' + egg->getEggType()) : '.');
            }
        }
        out << " counts=";
        for (int kind = 0; kind < kEggKindCount; ++kind) {
            out << (kind ? "," : "") << rules->getEggCount(kind);
        }
        out << " shots=" << rules->getShots() << " drops=" << rules->getCeilingDrops();
        // The cast gives null for a game of another kind, whose score is then written as 0.
        const auto* endless = dynamic_cast<const MainGame::Endless*>(game);
        out << " score=" << (endless ? endless->getScore() : 0)
            << " last=" << game->getLastRowIndex();
        const EggSprite* flying = game->getMovingEgg();
        out << " flight="
            << (flying ? exact(flying->getPosition().x) + "," + exact(flying->getPosition().y)
                       : "-");
        out << " current=" << kindOf(game->getCurrentEgg())
            << " thrower=" << kindOf(game->getThrower() ? game->getThrower()->getItem() : nullptr);
    }
    qv::QVDialog* dialog = qv::QVDialogManager::getInstance()->getCurrentDialog();
    out << " popup=" << (dialog ? dialog->getClassName() : "none");
    return out.str();
}

uint64_t stateHash(const std::string& stateText) {
    uint64_t hash = 0xcbf29ce484222325ull;
    // Bytes are taken as unsigned; a signed char from 0x80 up would be sign-extended and flip the
    // high bits of the hash.
    for (unsigned char c : stateText) {
        hash = (hash ^ c) * 0x100000001b3ull;
    }
    return hash;
}

std::string formatTraceLine(long frame, const std::string& stateText) {
    // Room enough: a 64-bit frame number takes at most 20 characters, the hash 16, with two spaces
    // and the terminator 39.
    char head[48];
    std::snprintf(head, sizeof head, "%ld %016" PRIx64 " ", frame, stateHash(stateText));
    return head + stateText + "\n";
}

TraceReadResult readTrace(const std::string& text) {
    TraceReadResult result;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        long frame = 0;
        uint64_t hash = 0;
        int used = 0;
        // Other lines of the player's output (answers, the summary) are no trace lines.
        if (std::sscanf(line.c_str(), "%ld %16" SCNx64 " %n", &frame, &hash, &used) != 2 ||
            used == 0 || line.compare(static_cast<size_t>(used), 6, "scene=") != 0) {
            continue;
        }
        // A frame that occurs twice keeps its later line. The hash is stored as written, not
        // computed again from the state.
        result.frames[frame] = {hash, line.substr(static_cast<size_t>(used))};
    }
    if (result.frames.empty()) {
        result.error =
            "no trace line (\"FRAME HASH scene=...\") in " + std::to_string(number) + " lines";
    }
    return result;
}

} // namespace pellora::headless
