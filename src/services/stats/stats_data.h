#pragma once

#include "services/stats/stats_data_payment.h"

namespace lune {

/// The install's usage statistics: logins, versions and payments. The first use records this start.
class StatsData : public StatsDataPayment {
public:
    static StatsData& shared();

    /// Days since the statistics first ran on this install.
    int StatsEnableDays() const { return mStatsEnableDays; }

private:
    StatsData() = default;
    bool init();

    int mStatsEnableDays = 0;
};

/// A self-test for developers: it records a start and closes the databases.
struct StatsDataTest {
    static void unitTest();
};

}  // namespace lune
