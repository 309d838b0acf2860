/*
 * Runs the tests with a fixed random seed and turns a logged error that ExpectedError does not
 * claim into a test failure.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "support/expected_error.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    lune::Random::Seed(1);
    lune::Log::AddListener([](const lune::LogEntry& entry) {
        if (entry.IsError() && !lune::ExpectedError::Claim(entry.message)) {
            ADD_FAILURE() << "Unexpected error in the log: " << entry.message;
        }
    });
    return RUN_ALL_TESTS();
}
