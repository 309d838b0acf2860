#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/ads/mediation/ads_cfg_parser.h"
#include "services/ads/mediation/ads_show_ratio_cfg.h"

namespace lune {

/// Puts batches of ad networks in a weighted random order. A scheme derives from it and fills in its names, weights
/// and batches. The game itself shows ads through a single network and makes no scheme.
class AdsWeightHelper : public AdsShowRatioCfg {
public:
    using Batches = std::vector<std::vector<int>>;

    /// Makes a scheme and sets it up, which a constructor could not: the set-up calls the scheme's overrides.
    template <std::derived_from<AdsWeightHelper> Scheme, typename... Args>
    static std::unique_ptr<Scheme> Create(Args&&... args) {
        auto scheme = std::make_unique<Scheme>(std::forward<Args>(args)...);
        scheme->init();
        return scheme;
    }

    /// Draws a new order.
    void refreshAdsOrder();
    const std::vector<int>& getAdsList() const { return m_adsList; }
    std::string getStringAdsList() const;
    /// The last online weights that made sense.
    std::string getValidAdsOrder() const;

    /// Appends the networks in a drawn order. False when there are fewer weights than batches.
    bool genAdsList(std::vector<int>& adsList, const std::vector<int>& weightList, const Batches& adsBatch,
                    bool& isAllZeroWeight) const;
    /// Appends the indexes of all non-zero weights, the heavier ones tending to come first.
    static void getWeightOrder(std::vector<int> weightList, std::vector<int>& weightOrder);

    /// A self-test for developers: it logs how often each weight lands in each place.
    static void test_helper();

protected:
    virtual void configInit() {}
    virtual void adsBatchInit() {}

    std::vector<int> m_defWeight;
    Batches m_adsBatch;
    std::string m_localCfgName;
    std::string m_onlineCfgName;
    std::string m_tempOnlineCfg;  ///< The online weights, comma-separated.

private:
    void init();
    static void test_getWeightOrder(const std::vector<int>& weights);

    std::vector<int> m_weightList;
    std::vector<int> m_adsList;
    bool m_showRatioEnable = false;
    AdsCfgParser m_cfgParser;
};

}  // namespace lune
