#pragma once

#include "core/game/module.h"
#include "engine/base/singleton.h"

namespace lune {

/// Starts the attribution client and tells it of purchases.
class QZVKochava : public QZVIModule, public Singleton<QZVKochava> {
public:
    Task OnInit() override;

    /// `price` is in US dollars.
    void EventPurchase(float price);
};

}  // namespace lune
