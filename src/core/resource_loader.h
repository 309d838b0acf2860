#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/singleton.h"
#include "engine/tasks/task.h"

namespace lune {

class Template;

/// One caller's view of a load, to be polled.
struct QZVLoadResult {
    std::shared_ptr<const Template> mResult;  ///< Null when the path holds nothing.
    bool isFinish = false;
};

/// The load of one path.
struct QZVLoadRequest {
    std::string mUrl;
    std::shared_ptr<const Template> mAsset;
    bool mIsDone = false;
    std::vector<std::shared_ptr<QZVLoadResult>> mLoadResults;
};

/// Loads assets in the background, each path once for all who ask.
class QZVResourceLoader : public Singleton<QZVResourceLoader> {
public:
    /// The result is finished already when the path was loaded earlier in the run.
    std::shared_ptr<QZVLoadResult> Load(const std::string& path);

private:
    static Task CoLoad(QZVLoadRequest* request);

    std::map<std::string, QZVLoadRequest> mLoadRequest;
};

}  // namespace lune
