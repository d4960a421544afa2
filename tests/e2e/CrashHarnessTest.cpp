// The crash harness: the game is killed (SIGKILL, no chance to flush) at random moments of headless
// pilot play and started again on the same data folder, many times (after a first run that plays one
// stage, so there is saved progress to lose). After every kill the store must
// load as it is (nothing set aside, no damaged bucket) and the progress must never go back: neither
// below what the store held before, nor below a stage the pilot reported complete (it reports once the
// completion's flush is on disk).
//
// CI runs a short form. The long form, by hand (scripts/crash-harness runs this with its arguments):
//   WILDCATTER_CRASH_KILLS=1000 build/release/tests/e2e/e2e_runs --gtest_filter='CrashHarness.*'
// WILDCATTER_CRASH_MAX_MS bounds the random time before each kill, WILDCATTER_CRASH_SEED repeats a run.
#include "GameProcess.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/persistence/Corvane.h"
#include "game/persistence/ProgressManager.h"
#include "game/services/Trellis.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Progress = std::pair<int, int>; // level, stage: ordered as play goes

int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

// The newest "now level L, stage S" the pilot wrote: the progress it reported saved.
Progress ReportedProgress(const std::string& log, Progress atLeast) {
    static const std::regex line(R"(pilot: stage complete after .* \(now level (\d+), stage (\d+)\))");
    for (std::sregex_iterator it(log.begin(), log.end(), line), end; it != end; ++it) {
        atLeast = std::max(atLeast, Progress{std::stoi((*it)[1]), std::stoi((*it)[2])});
    }
    return atLeast;
}

struct Figures {
    int kills = 0;
    int unreadableStores = 0; // a load that logged anything: a damaged file or bucket
    int setAsideFiles = 0;
    int regressions = 0;
    int endedByThemselves = 0; // runs that were over before their kill (a stuck pilot gives up)
    int stagesReported = 0;
    Progress reached{0, 0};
};

TEST(CrashHarness, KillsAtRandomMomentsNeverLoseSavedProgress) {
    const int kills = EnvInt("WILDCATTER_CRASH_KILLS", 12);
    const int maxDelayMs = EnvInt("WILDCATTER_CRASH_MAX_MS", 2500);
    const unsigned seed =
        static_cast<unsigned>(EnvInt("WILDCATTER_CRASH_SEED", static_cast<int>(std::random_device{}())));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(0, maxDelayMs);
    testsupport::TempDir dir;
    const std::string log = dir.File("run.log");

    // A first run plays one stage to its end, so the kills start from saved progress however slow the
    // build (a sanitizer build may complete no stage within a kill's delay).
    ASSERT_EQ(
        e2e::Run({WILDCATTER_BIN, "--headless", "--autoplay", "--stages", "1", "--data-dir", dir.Path()},
                 log),
        0)
        << testsupport::ReadText(log);
    Progress best = ReportedProgress(testsupport::ReadText(log), {0, 0});
    ASSERT_GT(best, Progress(0, 0)) << testsupport::ReadText(log);

    Figures figures;
    for (int i = 0; i < kills; ++i) {
        const pid_t pid =
            e2e::Launch({WILDCATTER_BIN, "--headless", "--autoplay", "--data-dir", dir.Path()}, log);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ++figures.kills;
        const std::string output = testsupport::ReadText(log);
        if (!WIFSIGNALED(status)) {
            ++figures.endedByThemselves;
            ADD_FAILURE() << "run " << i << " ended by itself with status " << status << ":\n" << output;
        }
        const Progress reported = ReportedProgress(output, {0, 0});
        for (std::size_t at = output.find("pilot: stage complete"); at != std::string::npos;
             at = output.find("pilot: stage complete", at + 1)) {
            ++figures.stagesReported;
        }

        // The next start, as the game makes it: whatever it says while loading is a damaged store.
        Progress loaded{-1, -1};
        {
            testsupport::LogCapture capture;
            ASSERT_TRUE(Corvane::Init(dir.Path())) << Corvane::InitError();
            loaded = {Trellis::Progress()->CurrentLevel(), Trellis::Progress()->CurrentStage()};
            Corvane::ResetForTests();
            if (!capture.GetLines().empty()) {
                ++figures.unreadableStores;
                ADD_FAILURE() << "after kill " << i << ": " << capture.GetLines().front();
            }
        }
        const int setAside =
            static_cast<int>(testsupport::FilesStartingWith(dir.Path(), "prefs.bad-").size());
        if (setAside != figures.setAsideFiles) {
            ADD_FAILURE() << "after kill " << i << " the store was set aside";
            figures.setAsideFiles = setAside;
        }
        if (loaded < std::max(best, reported)) {
            ++figures.regressions;
            ADD_FAILURE() << "after kill " << i << " progress went back to level " << loaded.first
                          << " stage " << loaded.second << " from level " << std::max(best, reported).first
                          << " stage " << std::max(best, reported).second;
        }
        best = std::max(best, loaded);
    }
    figures.reached = best;
    std::printf("crash harness (seed %u, kills within %d ms of the start): %d kills, %d unreadable stores, "
                "%d set-aside files, %d regressions, %d runs ended by themselves; %d stage completions "
                "reported, progress reached level %d stage %d\n",
                seed, maxDelayMs, figures.kills, figures.unreadableStores, figures.setAsideFiles,
                figures.regressions, figures.endedByThemselves, figures.stagesReported, figures.reached.first,
                figures.reached.second);
}

} // namespace
