/*
 * Loads tables whose key line is the first, either through the fetching loader, where a failure
 * gives false, or by reading a file directly, where it raises an error.
 */
#include "core/tables/tab_file.h"

#include "core/config/json_cfg_parser.h"
#include "core/config/path.h"

namespace lune {

QZVTabFile QZVTabFile::LoadFromString(std::string_view text) {
    QZVTabFile table;
    table.ParseString(text);
    return table;
}

QZVTabFile QZVTabFile::LoadFromFile(const std::string& fileName) {
    QZVTabFile table;
    table.LoadByIO(fileName);
    return table;
}

bool QZVTabFile::ParseString(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would become part of the first cell, which is a column name.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    Parse(text, 1);
    return true;
}

bool QZVTabFile::Load(const std::string& fileName) {
    const std::optional<std::string> text = JsonDesCfgParser::loadFile(fileName);
    // ParseString answers true for any text, so false means a failed fetch; the table then keeps
    // its earlier content.
    return text && ParseString(*text);
}

std::string QZVTabFile::LoadByWWW(const std::string& fileName) {
    return JsonDesCfgParser::loadFile(fileName).value_or("");
}

bool QZVTabFile::LoadByIO(const std::string& fileName) {
    return LoadByIOEx(QZVPath::mSettingPath_NoPrefix + fileName, DEFAULT_ENCODING);
}

bool QZVTabFile::LoadByIOEx(const std::string& fullPath, TextEncoding encoding) {
    return ParseString(ReadText(fullPath, encoding));
}

}  // namespace lune
