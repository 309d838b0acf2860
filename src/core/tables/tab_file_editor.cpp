/*
 * Loads a table with a key line chosen by the caller and writes it back, leaving parsing and
 * formatting to the base class.
 */
#include "core/tables/tab_file_editor.h"

#include "core/config/path.h"
#include "core/tools.h"
#include "engine/base/files.h"

namespace lune {

QZVTabFileEditor QZVTabFileEditor::LoadFromString(std::string_view text, int keyLine) {
    QZVTabFileEditor table;
    table.ParseString(text, keyLine);
    return table;
}

bool QZVTabFileEditor::ParseString(std::string_view text, int keyLine) {
    Parse(text, keyLine);
    return true;
}

bool QZVTabFileEditor::LoadByIO(const std::string& fileName, int keyLine, TextEncoding encoding) {
    // Set before the read, so it names the new file even if reading raises an error.
    FileName = fileName;
    return ParseString(ReadText(QZVPath::mSettingPath_NoPrefix + fileName, encoding), keyLine);
}

bool QZVTabFileEditor::LoadByIOEx(const std::string& fullPath, TextEncoding encoding) {
    return ParseString(ReadText(fullPath, encoding), 1);
}

bool QZVTabFileEditor::Save(const std::string& fileName) {
    return Save(fileName, QZVPath::mSettingPath_NoPrefix);
}

bool QZVTabFileEditor::Save(const std::string& fileName, const std::string& folder, TextEncoding encoding) {
    FileName = fileName;
    // The two parts are joined without a separator, which lets SaveTo pass a full path with an
    // empty folder.
    const bool written = Files::Write(folder + fileName, Encode(ToString(), encoding));
    // The Chinese part of the message asks whether a spreadsheet program holds the file open.
    if (!written) QZVTools::LogError("可能文件正在被Excel打开? Cannot write {0}{1}", folder, fileName);
    return written;
}

}  // namespace lune
