/*
 * Holds each logged error against the expectations in scope, which enter a shared list when made
 * and leave it when destroyed, where a required one that heard nothing fails the test.
 */
#include "support/ExpectedErrors.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

std::vector<ExpectedErrors*> inScope;

}  // namespace

ExpectedErrors::ExpectedErrors(std::string containing) : _containing(std::move(containing)) {
    inScope.push_back(this);
}

ExpectedErrors::~ExpectedErrors() {
    std::erase(inScope, this);
    EXPECT_FALSE(_required && _heard.empty()) << "No error was logged that contains: " << _containing;
}

void ExpectedErrors::Hear(Engine::Log::Level level, std::string_view message) {
    if (level != Engine::Log::Level::Error) return;
    bool expected = false;
    // The loop does not stop at a match, so nested expectations all hear the error. An empty text
    // matches every error.
    for (ExpectedErrors* expectation : inScope) {
        if (message.find(expectation->_containing) == std::string_view::npos) continue;
        expectation->_heard.emplace_back(message);
        expected = true;
    }
    EXPECT_TRUE(expected) << "An error was logged: " << message;
}

}  // namespace Testing
