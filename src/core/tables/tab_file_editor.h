#pragma once

#include "core/tables/tab_table.h"

namespace lune {

/// Reads and writes a table whose columns are named by any one of its lines, the key line. File names are those of
/// the settings folder, and loading a file that cannot be opened is an error.
class QZVTabFileEditor : public TabTable {
public:
    /// The file last loaded or saved.
    std::string FileName;
    /// Free for the caller's use.
    std::string Tag;

    QZVTabFileEditor() = default;
    QZVTabFileEditor(const std::string& fileName, int keyLine, TextEncoding encoding = DEFAULT_ENCODING) {
        LoadByIO(fileName, keyLine, encoding);
    }

    static QZVTabFileEditor LoadFromString(std::string_view text, int keyLine);
    static QZVTabFileEditor LoadFromFile(const std::string& fileName, int keyLine,
                                         TextEncoding encoding = DEFAULT_ENCODING) {
        return {fileName, keyLine, encoding};
    }

    bool ParseString(std::string_view text, int keyLine);
    bool ParseReader(std::istream& reader, int keyLine) { return ParseString(ReadAll(reader), keyLine); }
    using TabTable::GenColIndex;

    bool Load(const std::string& fileName, int keyLine, TextEncoding encoding = DEFAULT_ENCODING) {
        return LoadByIO(fileName, keyLine, encoding);
    }
    bool LoadByIO(const std::string& fileName, int keyLine, TextEncoding encoding = DEFAULT_ENCODING);
    /// Takes the first line as the key line.
    bool LoadByIOEx(const std::string& fullPath, TextEncoding encoding);

    /// A file that cannot be written is logged and gives false. `folder` ends in "/".
    bool Save(const std::string& fileName);
    bool Save(const std::string& fileName, const std::string& folder, TextEncoding encoding = DEFAULT_ENCODING);
    bool SaveTo(const std::string& fullPath) { return Save(fullPath, ""); }
};

}  // namespace lune
