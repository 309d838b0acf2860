/*
 * Starts one background load per path, whose end fills the results of all callers waiting for it.
 * Finished requests stay in the map and answer later calls directly.
 */
#include "core/resource_loader.h"

#include <utility>

#include "core/coroutine_helper.h"
#include "engine/assets/assets.h"

namespace lune {

std::shared_ptr<QZVLoadResult> QZVResourceLoader::Load(const std::string& path) {
    const auto [entry, isNew] = mLoadRequest.try_emplace(path, QZVLoadRequest{.mUrl = path});
    // A std::map keeps its entries in place as others are added, so the pointer given to CoLoad
    // stays valid.
    QZVLoadRequest& request = entry->second;

    auto result = std::make_shared<QZVLoadResult>(request.mAsset, request.mIsDone);
    // Queued before the load starts, so that even one finishing at once would fill it.
    if (!request.mIsDone) request.mLoadResults.push_back(result);
    if (isNew) QZVCoroutineHelper::StartCoroutine(CoLoad(&request));
    return result;
}

Task QZVResourceLoader::CoLoad(QZVLoadRequest* request) {
    const auto load = Assets::RequestTemplate(request->mUrl);
    co_await Until([&] { return load->isDone; });

    request->mAsset = load->result;
    request->mIsDone = true;
    for (const auto& result : std::exchange(request->mLoadResults, {})) *result = {request->mAsset, true};
}

}  // namespace lune
