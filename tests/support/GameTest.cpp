/*
 * Launches the game under a driver and feeds it scripts one command at a time, turning a bad
 * answer into an exception that ends the test.
 */
#include "support/GameTest.h"

#include "engine/ui/Label.h"

namespace Testing {

void GameTest::Launch(Drive::Options options) {
    _driver.reset();
    _driver.emplace(std::move(options));
}

void GameTest::LaunchAt(std::string level, Drive::Options options) {
    options.launch.level = std::move(level);
    Launch(std::move(options));
    Play("loaded");
}

Drive::Json GameTest::Play(std::string_view script) {
    Drive::Json answer;
    while (!script.empty()) {
        const std::string_view line = script.substr(0, script.find_first_of(";\n"));
        // The last command has no separator after it, so the extra 1 is capped at what is left.
        script.remove_prefix(std::min(script.size(), line.size() + 1));
        // Blank parts are skipped and keep the previous answer, so a trailing semicolon does no
        // harm.
        if (line.find_first_not_of(' ') == std::string_view::npos) continue;
        answer = _driver->Execute(line);
        if (!answer["ok"] || answer.contains("covered")) {
            throw std::runtime_error(fmt::format("'{}' answered {}", line, answer.dump()));
        }
    }
    return answer;
}

std::string GameTest::TextOf(std::string_view target) {
    return Drive::Aim(target).object->GetComponentInChildren<Engine::Label>()->PlainText();
}

}  // namespace Testing
