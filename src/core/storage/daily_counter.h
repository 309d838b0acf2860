#pragma once

#include <string>
#include <utility>

namespace lune {

/// A saved count that starts again at 0 whenever the local date differs from the one saved beside it.
class DailyCounter {
public:
    DailyCounter(std::string countKey, std::string dateKey)
        : mCountKey(std::move(countKey)), mDateKey(std::move(dateKey)) {}

    /// Today's count. On another day this saves today's date and a count of 0.
    int Read() const;
    /// Saves the count and leaves the date as it is.
    void Save(int count) const;
    void Increment() const { Save(Read() + 1); }

private:
    std::string mCountKey;
    std::string mDateKey;
};

}  // namespace lune
