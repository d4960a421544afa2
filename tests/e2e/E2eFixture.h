#pragma once
// Whole runs of the game from its command line, headless with the autoplay at the controls, each test
// in a fresh data folder that is removed afterwards.
#include "game/persistence/Corvane.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>

struct RunResult {
    int status = -1;
    std::string log;
    nlohmann::json report;
};

class E2eFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/wildcatter_e2e_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }
    void TearDown() override {
        Corvane::ResetForTests();
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    // `wildcatter --headless --autoplay` on the data folder with more arguments; name tells the
    // report and log files apart.
    RunResult Play(const std::string& arguments, const std::string& name) {
        const std::string report = m_dir + "/" + name + ".json";
        const std::string log = m_dir + "/" + name + ".log";
        const std::string command = std::string(WILDCATTER_BIN) + " --headless --autoplay --data-dir " +
                                    m_dir + " --report " + report + " " + arguments + " > " + log + " 2>&1";
        RunResult run;
        const int raw = std::system(command.c_str());
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream logFile(log);
        std::stringstream text;
        text << logFile.rdbuf();
        run.log = text.str();
        std::ifstream reportFile(report);
        run.report = nlohmann::json::parse(reportFile, nullptr, false);
        return run;
    }

    std::string m_dir;
};
