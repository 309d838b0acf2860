#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/singleton.h"
#include "engine/scene/ref.h"
#include "engine/tasks/task.h"

namespace lune {

class Node;

/// One caller's view of a load, to be polled.
struct QZVLoadResult {
    Ref<Node> mResult;  ///< Empty when the path holds nothing.
    bool isFinish = false;
};

/// The load of one path.
struct QZVLoadRequest {
    std::string mUrl;
    Ref<Node> mAsset;
    bool mIsDone = false;
    std::vector<std::shared_ptr<QZVLoadResult>> mLoadResults;
};

/// Loads templates in the background, each path once for all who ask.
class QZVResourceLoader : public Singleton<QZVResourceLoader> {
public:
    /// The result is finished already when the path was loaded earlier in the run.
    std::shared_ptr<QZVLoadResult> Load(const std::string& path);

private:
    static Task CoLoad(QZVLoadRequest* request);

    std::map<std::string, QZVLoadRequest> mLoadRequest;
};

}  // namespace lune
