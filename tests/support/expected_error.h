#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lune {

/// While it lives, errors that contain `text` may be logged, and at least one must be. Any other fails the test.
class ExpectedError {
public:
    explicit ExpectedError(std::string text) : mText(std::move(text)) { sLiving.push_back(this); }
    ExpectedError(const ExpectedError&) = delete;
    ExpectedError& operator=(const ExpectedError&) = delete;
    ~ExpectedError() {
        std::erase(sLiving, this);
        EXPECT_GT(mCount, 0) << "No error with \"" << mText << "\" was logged";
    }

    int Count() const { return mCount; }

    /// Whether some living expectation takes this message.
    static bool Claim(const std::string& message) {
        for (ExpectedError* expected : sLiving) {
            if (message.find(expected->mText) == std::string::npos) continue;
            ++expected->mCount;
            return true;
        }
        return false;
    }

private:
    static inline std::vector<ExpectedError*> sLiving;

    std::string mText;
    int mCount = 0;
};

}  // namespace lune
