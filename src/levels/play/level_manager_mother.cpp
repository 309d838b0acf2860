/*
 * Dresses the mother's skeleton. One table turns a subject and dress type into skeleton slots, the
 * other turns a dress id into attachments, and the two '|' lists are matched by position. The
 * tables have to be filled first, since a key missing from either leaves the skeleton as it was.
 */
#include <fmt/core.h>

#include "economy/dress/dress_data.h"
#include "engine/animation/skeleton.h"
#include "engine/base/text.h"
#include "levels/play/level_manager.h"

namespace lune {

void QZVLevelManager::FillMotherTables() {
    mSlotMap = {
        {"4_1", "Mather_wq"},
        {"4_2", "Mather_sst|Mather_xst|Mather_zss|Mather_yss"},
    };
    // One attachment for each of the dress type's slots. Their numbers are not those of the dresses.
    mAttachmentMap = {
        {"4_1_0", "WQ_0"},
        {"4_1_1", "WQ_1"},
        {"4_1_2", "WQ_5"},
        {"4_1_3", "WQ_4"},
        {"4_1_4", "WQ_2"},
        {"4_1_5", "WQ_3"},
        {"4_2_1", "Mather_sst|Mather_xst|Mather_zss|Mather_yss"},
        {"4_2_2", "Mather_sst_5|Mather_xst_5|Mather_zss_5|Mather_yss_5"},
        {"4_2_3", "Mather_sst_2|Mather_xst_2|Mather_zss_2|Mather_yss_2"},
        {"4_2_4", "Mather_sst_3|Mather_xst_3|Mather_zss_3|Mather_yss_3"},
        {"4_2_5", "Mather_sst_4|Mather_xst_4|Mather_zss_4|Mather_yss_4"},
    };
}

void QZVLevelManager::ChangeMotherDress(Skeleton& skeleton, const DressData& data) const {
    // SubjectId 4 with DressType 2 makes the key "4_2" and so four slots; DressId "4_2_3" then
    // puts Mather_sst_2 into Mather_sst, Mather_xst_2 into Mather_xst, and so on.
    const auto slotNames = mSlotMap.find(fmt::format("{}_{}", data.SubjectId, data.DressType));
    const auto attachmentNames = mAttachmentMap.find(data.DressId);
    if (slotNames == mSlotMap.end() || attachmentNames == mAttachmentMap.end()) return;

    const std::vector<std::string> slots = Split(slotNames->second, '|');
    const std::vector<std::string> attachments = Split(attachmentNames->second, '|');
    // at() throws when a dress names fewer attachments than its type has slots, so both rows need
    // equal lengths.
    for (std::size_t i = 0; i < slots.size(); ++i) skeleton.SetAttachment(slots[i], attachments.at(i));
}

}  // namespace lune
