/*
 * Has a bot play each level of a range many times and reports how hard the levels prove to be. The
 * parsed options become a list of level and seed pairs, which playAll deals out to forked worker
 * processes; each worker sends one text line per game through its own pipe, and the parent parses
 * the lines and adds them up in one tally per level. The tallies feed the printed table, the
 * saw-tooth figures and the optional CSV file. The exit status is 0 when every level was won at
 * least once, 1 when some level never was, and 2 when the run or its output failed.
 */
#include "tools/levels/LevelValidation.h"

#include "Classes/level/Levels.h"
#include "bot/BotGame.h"
#include "engine/base/Log.h"
#include "engine/base/TextExcerpt.h"
#include "engine/platform/AtomicFileWriter.h"
#include "tools/levels/GameArt.h"
#include "tools/levels/SawTooth.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <poll.h>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace leveltools {

namespace {

constexpr int kMaxRuns = 1000;
constexpr int kMaxJobs = 256;

// The whole text must be a number: "12x" fails because end stops at the x. errno is cleared first
// because strtol sets it on overflow but does not reset it on success. value is overwritten even
// on failure, so it may be used only after true.
bool parseInt(const std::string& text, long low, long high, long& value) {
    errno = 0;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0' && errno != ERANGE && value >= low && value <= high;
}

// An aim error: 0 to 10 degrees.
bool parseDegrees(const std::string& text, float& value) {
    errno = 0;
    char* end = nullptr;
    const double parsed = std::strtod(text.c_str(), &end);
    // The range test is written as a negation so that "nan", which strtod accepts, is refused too:
    // every comparison with it is false. value keeps its old content on failure.
    if (text.empty() || *end != '\0' || errno == ERANGE || !(parsed >= 0.0 && parsed <= 10.0)) {
        return false;
    }
    value = static_cast<float>(parsed);
    return true;
}

// Sums over all games of one level. The averages divide by wins or by losses, so a caller must
// first check everWon() or losses() > 0. A game that is not won counts as a loss here, whether or
// not it was reported as lost.
struct LevelTally {
    int runs = 0;
    int wins = 0;
    long shotsInWins = 0;
    long eggsAtLosses = 0;
    long shots = 0;
    long guideMisses = 0;

    bool everWon() const { return wins > 0; }
    // 20 runs with 5 wins give 4.0 attempts per win.
    double attemptsPerWin() const { return static_cast<double>(runs) / wins; }
    double shotsPerWin() const { return static_cast<double>(shotsInWins) / wins; }
    int losses() const { return runs - wins; }
    double eggsPerLoss() const { return static_cast<double>(eggsAtLosses) / losses(); }
};

// One game's result as a worker sends it: "level seed won lost shots eggs misses".
std::string resultLine(const pellora::bot::GameResult& r) {
    // Seven integers of at most 11 characters, each with its separator, take no more than 84
    // characters, so the line is never cut.
    char line[128];
    std::snprintf(line, sizeof line, "%d %u %d %d %d %d %d\n", r.level, r.seed, r.won ? 1 : 0,
                  r.lost ? 1 : 0, r.shots, r.eggsLeft, r.guideMisses);
    return line;
}

// The counterpart of resultLine: the fields and their order must match in both. On a short or
// malformed line it returns false and r may be partly filled.
bool readResult(const std::string& line, pellora::bot::GameResult& r) {
    int won = 0, lost = 0;
    if (std::sscanf(line.c_str(), "%d %u %d %d %d %d %d", &r.level, &r.seed, &won, &lost, &r.shots,
                    &r.eggsLeft, &r.guideMisses) != 7) {
        return false;
    }
    r.won = won != 0;
    r.lost = lost != 0;
    return true;
}

// A pipe may accept only part of the text, so the rest is sent again from where it stopped. Other
// errors than an interruption end it silently; the parent notices through the number of results.
void writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        done += static_cast<size_t>(n);
    }
}

struct Task {
    int level;
    uint32_t seed;
};

// Worker w of n plays tasks w, w + n, w + 2n, … and writes one line per game to fd.
[[noreturn]] void work(const std::vector<Task>& tasks, size_t worker, size_t workers,
                       float aimError, int fd) {
    const std::string root = gameResourceRoot();
    // Every game starts the services afresh, so what they say at start would be said once a
    // game: each distinct line is passed on once a worker.
    std::set<std::string> said;
    // The sink refers to passOn, which gets its value only when setLogSink returns, so the sink
    // relies on not being called before then. The level is not part of the key: the same text at
    // two levels passes once.
    const engine::LogSink passOn = engine::setLogSink(
        [&said, &passOn](engine::LogLevel level, const std::string& tag, const std::string& text) {
            if (said.insert(tag + ": " + text).second) {
                passOn(level, tag, text);
            }
        });
    // With 3 workers and 8 tasks, worker 1 plays tasks 1, 4 and 7. Since the games of one level
    // are neighbours in the list, this also spreads a slow level over several workers.
    for (size_t i = worker; i < tasks.size(); i += workers) {
        writeAll(fd, resultLine(pellora::bot::playLevel(tasks[i].level, tasks[i].seed, root.c_str(),
                                                        aimError)));
    }
    close(fd);
    // Leaves without running the exit handlers and static destructors that the child inherited
    // from the parent.
    _exit(0);
}

// Runs the tasks in `workers` processes and gathers their results; false when a worker could
// not be started or ended without delivering all of its games.
bool playAll(const std::vector<Task>& tasks, size_t workers, float aimError,
             std::vector<pellora::bot::GameResult>& results) {
    std::fflush(nullptr); // nothing buffered is written twice by the children
    // The parent's view of a child: fd is the reading end of its pipe, and pending holds received
    // text that does not yet make a full line.
    struct Worker {
        pid_t pid;
        int fd;
        std::string pending;
    };
    std::vector<Worker> running;
    for (size_t w = 0; w < workers; ++w) {
        int fds[2];
        if (pipe(fds) != 0) {
            return false;
        }
        const pid_t pid = fork();
        if (pid < 0) {
            return false;
        }
        if (pid == 0) {
            // The child inherits the reading ends of its own pipe and of those opened for earlier
            // workers. It closes them so that the parent remains their only reader.
            close(fds[0]);
            for (const Worker& other : running) {
                close(other.fd);
            }
            // Does not return, so the child never reaches the parent's code below.
            work(tasks, w, workers, aimError, fds[1]);
        }
        // The parent has to close its copy of the writing end: while it stayed open, read would
        // never report the end of the stream and the loop below would not finish. Later children
        // would inherit it as well.
        close(fds[1]);
        running.push_back({pid, fds[0], {}});
    }
    // Entry i belongs to running[i]; the loop below relies on both lists keeping the same order.
    std::vector<pollfd> watched;
    for (const Worker& worker : running) {
        watched.push_back({worker.fd, POLLIN, 0});
    }
    size_t open = running.size();
    bool intact = true;
    while (open > 0) {
        if (poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        for (size_t i = 0; i < watched.size(); ++i) {
            // A finished pipe has fd -1, which poll passes over.
            if (watched[i].fd < 0 || watched[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t n = read(watched[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                running[i].pending.append(buffer, static_cast<size_t>(n));
                size_t end;
                // One read may bring several lines or stop in the middle of one. If "3 7 1 0 "
                // arrives first and "12 0 1\n" later, they are joined in pending and parsed once
                // the newline is there.
                while ((end = running[i].pending.find('\n')) != std::string::npos) {
                    pellora::bot::GameResult result;
                    // readResult stands first so that the line is parsed even after an earlier one
                    // was bad. A bad line still adds an entry, but intact then makes the whole
                    // call fail.
                    intact = readResult(running[i].pending.substr(0, end), result) && intact;
                    results.push_back(result);
                    running[i].pending.erase(0, end + 1);
                }
            } else if (n == 0 || errno != EINTR) {
                // Reached at the end of the stream or on a real error; an interrupted read is
                // simply tried again after the next poll.
                close(watched[i].fd);
                watched[i].fd = -1;
                --open;
            }
        }
    }
    for (const Worker& worker : running) {
        int status = 0;
        // Called outside the condition so that every child is waited for, even when a failure is
        // already known.
        waitpid(worker.pid, &status, 0);
        intact = intact && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    // The count catches a worker that exited normally although some of its lines never arrived.
    return intact && results.size() == tasks.size();
}

// Formats an average, or "-" when there is none, as for shots per win on a level that was never
// won.
std::string figure(bool known, double value, const char* format) {
    if (!known) {
        return "-";
    }
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Written as every output of the tools is: over a regular file or nothing only.
bool writeCsv(const std::string& path, int from, const std::vector<LevelTally>& tallies,
              std::string& error) {
    std::ostringstream out;
    out << "level,runs,wins,attempts_per_win,mean_shots_per_win,mean_eggs_at_loss,guide_shots,"
           "guide_misses\n";
    for (size_t i = 0; i < tallies.size(); ++i) {
        const LevelTally& t = tallies[i];
        // Unlike the printed table, the CSV leaves an unknown figure empty instead of writing "-".
        const auto cell = [](bool known, double value, const char* format) {
            return known ? figure(true, value, format) : std::string();
        };
        out << from + static_cast<int>(i) << ',' << t.runs << ',' << t.wins << ','
            << cell(t.everWon(), t.everWon() ? t.attemptsPerWin() : 0, "%.4f") << ','
            << cell(t.everWon(), t.everWon() ? t.shotsPerWin() : 0, "%.3f") << ','
            << cell(t.losses() > 0, t.losses() > 0 ? t.eggsPerLoss() : 0, "%.3f") << ',' << t.shots
            << ',' << t.guideMisses << '\n';
    }
    const std::string text = out.str();
    return engine::AtomicFileWriter::writeOutput(
        path, std::vector<uint8_t>(text.begin(), text.end()), error);
}

// The saw-tooth figures of one measure over the whole chapters of the range: how many
// chapters have a higher mean in their last five levels than in their first five, and the
// slope of the chapter means (per chapter, least squares).
void printSawTooth(const char* name, int from, int to,
                   const std::function<std::optional<double>(int level)>& measure) {
    const SawTooth figures = measureSawTooth(from, to, measure);
    if (figures.chapters == 0) {
        std::printf("saw-tooth of %s: no whole chapter of %d levels in the range\n", name,
                    kChapter);
        return;
    }
    std::printf("saw-tooth of %s: the last %d levels above the first %d in %d of %d chapters; "
                "chapter means change by %+.4f a chapter\n",
                name, kChapterEdge, kChapterEdge, figures.rising, figures.chapters, figures.slope);
}

} // namespace

// Takes the arguments as name and value pairs; a repeated option keeps its last value. Levels are
// limited to the size of the level table. On false, options may already hold the values read
// before the bad one.
bool parseValidationOptions(const std::vector<std::string>& arguments, ValidationOptions& options,
                            std::string& error) {
    const int count = pellora::Levels::getInstance()->getLevelCount();
    for (size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        if (i + 1 >= arguments.size()) {
            error = engine::excerpt(name) + " needs a value";
            return false;
        }
        const std::string& text = arguments[i + 1];
        long value = 0;
        if (name == "--csv") {
            options.csvPath = text;
        } else if (name == "--from" && parseInt(text, 1, count, value)) {
            options.from = static_cast<int>(value);
        } else if (name == "--to" && parseInt(text, 1, count, value)) {
            options.to = static_cast<int>(value);
        } else if (name == "--runs" && parseInt(text, 1, kMaxRuns, value)) {
            options.runs = static_cast<int>(value);
        } else if (name == "--seed" && parseInt(text, 0, UINT32_MAX, value)) {
            options.seed = static_cast<uint32_t>(value);
        } else if (name == "--jobs" && parseInt(text, 1, kMaxJobs, value)) {
            options.jobs = static_cast<int>(value);
        } else if (name == "--aim-error" && parseDegrees(text, options.aimError)) {
        } else {
            error = "bad option " + engine::excerpt(name) + " " + engine::excerpt(text);
            return false;
        }
    }
    // --to accepts nothing below 1, so 0 is free to mean the last level of the table.
    if (options.to == 0) {
        options.to = count;
    }
    // Compared only after the default is filled in, or a --from without --to would be refused.
    if (options.from > options.to) {
        error = "--from is after --to";
        return false;
    }
    return true;
}

int runValidation(const ValidationOptions& options) {
    std::string error;
    // A table that could not be written at the end would lose the whole run: refused first.
    if (!options.csvPath.empty() &&
        !engine::AtomicFileWriter::checkOutputPath(options.csvPath, error)) {
        std::fprintf(stderr, "pellora-levels validate: %s\n", error.c_str());
        return 2;
    }
    std::vector<Task> tasks;
    for (int level = options.from; level <= options.to; ++level) {
        for (int run = 0; run < options.runs; ++run) {
            // Each level gets the same seeds, so levels are compared on equal terms: seed 5 with 3
            // runs plays 5, 6 and 7.
            tasks.push_back({level, options.seed + static_cast<uint32_t>(run)});
        }
    }
    // hardware_concurrency may return 0 when the number is not known.
    const size_t processors = std::max(1u, std::thread::hardware_concurrency());
    // There are never more workers than games: 4 games on 16 processors use 4 workers.
    const size_t jobs =
        std::min(tasks.size(), options.jobs > 0 ? static_cast<size_t>(options.jobs) : processors);
    std::vector<pellora::bot::GameResult> results;
    if (!playAll(tasks, jobs, options.aimError, results)) {
        std::fprintf(stderr, "pellora-levels validate: a worker process failed\n");
        return 2;
    }
    std::vector<LevelTally> tallies(static_cast<size_t>(options.to - options.from + 1));
    for (const pellora::bot::GameResult& r : results) {
        // Results arrive in whatever order the workers finish, so the level in the result picks
        // the tally; index 0 is options.from.
        LevelTally& t = tallies[static_cast<size_t>(r.level - options.from)];
        ++t.runs;
        t.wins += r.won;
        t.shotsInWins += r.won ? r.shots : 0;
        t.eggsAtLosses += r.won ? 0 : r.eggsLeft;
        t.shots += r.shots;
        t.guideMisses += r.guideMisses;
    }
    std::puts("level wins attempts/win shots/win eggs/loss");
    // Collects the level numbers for the report and also decides the exit status at the end.
    std::string neverWon;
    int won = 0;
    long shots = 0, misses = 0;
    for (size_t i = 0; i < tallies.size(); ++i) {
        const LevelTally& t = tallies[i];
        const int level = options.from + static_cast<int>(i);
        std::printf("%d %d/%d %s %s %s\n", level, t.wins, t.runs,
                    figure(t.everWon(), t.everWon() ? t.attemptsPerWin() : 0, "%.2f").c_str(),
                    figure(t.everWon(), t.everWon() ? t.shotsPerWin() : 0, "%.1f").c_str(),
                    figure(t.losses() > 0, t.losses() > 0 ? t.eggsPerLoss() : 0, "%.1f").c_str());
        won += t.wins;
        shots += t.shots;
        misses += t.guideMisses;
        if (!t.everWon()) {
            neverWon += " " + std::to_string(level);
        }
    }
    std::printf("levels %d-%d, %d runs each from seed %u, %zu jobs: %d of %zu games won\n",
                options.from, options.to, options.runs, options.seed, jobs, won, results.size());
    if (options.aimError > 0.0f) {
        std::printf("aim error: %.2f degrees\n", static_cast<double>(options.aimError));
    }
    std::printf("never won:%s\n", neverWon.empty() ? " none" : neverWon.c_str());
    // The share is taken over the shots of all games, won or not, and is printed as 0 when no shot
    // was fired.
    std::printf("aiming guide: its cell differs from the cell the shot sticks in for %ld of %ld "
                "shots (%.1f%%)\n",
                misses, shots, shots ? 100.0 * static_cast<double>(misses) / shots : 0.0);
    // A level never won counts as runs + 1 attempts (worse than any won level) and is left
    // out of the shots.
    const auto tally = [&](int level) -> const LevelTally& {
        return tallies[static_cast<size_t>(level - options.from)];
    };
    printSawTooth("attempts per win", options.from, options.to,
                  [&](int level) -> std::optional<double> {
                      const LevelTally& t = tally(level);
                      // With 20 runs, a level won once has 20 attempts per win, so one never won
                      // is entered as 21.
                      return t.everWon() ? t.attemptsPerWin() : t.runs + 1.0;
                  });
    printSawTooth("shots per win", options.from, options.to,
                  [&](int level) -> std::optional<double> {
                      const LevelTally& t = tally(level);
                      if (!t.everWon()) {
                          // There is no win to average over, so the level gives no value for this
                          // measure.
                          return std::nullopt;
                      }
                      return t.shotsPerWin();
                  });
    // Written after the report has been printed, so the figures on the console remain even if the
    // file fails.
    if (!options.csvPath.empty() && !writeCsv(options.csvPath, options.from, tallies, error)) {
        std::fprintf(stderr, "pellora-levels validate: %s\n", error.c_str());
        return 2;
    }
    return neverWon.empty() ? 0 : 1;
}

} // namespace leveltools
