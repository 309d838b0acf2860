/*
 * Lays the pictures out in rows on an SVG page, with captions beneath, and has DrawSvg turn the
 * page into one image. The painter supplies each picture as a PNG, which is embedded in the page.
 * The page's size is known only after the last cell, from the extents gathered on the way.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <sstream>

#include <pugixml.hpp>

namespace lune::bake {
namespace {

constexpr double kSheetWidth = 1500;
constexpr double kGap = 10;
constexpr double kCaptionHeight = 18;
constexpr double kCaptionLetterWidth = 7.2;

void SetBox(pugi::xml_node element, double x, double y, double width, double height) {
    element.append_attribute("x") = x;
    element.append_attribute("y") = y;
    element.append_attribute("width") = width;
    element.append_attribute("height") = height;
}

}  // namespace

Image DrawContactSheet(const std::vector<Picture>& pictures, Painter& painter, double zoom,
                       const std::string& background) {
    pugi::xml_document sheet;
    sheet.load_string(R"(<svg xmlns="http://www.w3.org/2000/svg" font-family="Quicksand" font-weight="bold"
        font-size="13" text-anchor="middle" fill="#fff"><rect width="100%" height="100%"/></svg>)");
    pugi::xml_node root = sheet.document_element();
    root.child("rect").append_attribute("fill") = background.c_str();

    // `left` and `top` are the corner of the next cell; `right` and `bottom` are the furthest
    // extents so far, margin included.
    double left = kGap, top = kGap, right = 0, bottom = 0;
    for (const Picture& picture : pictures) {
        const double width = picture.size[0] * zoom;
        const double height = picture.size[1] * zoom;
        // Widens the cell for a long name: 20 letters need 144, so a picture 100 wide gets 22 free
        // on both sides.
        const double cellWidth = std::max(width, kCaptionLetterWidth * static_cast<double>(picture.name.size()));
        // The first cell of a row is never moved down, so a picture wider than the sheet takes a
        // row and widens the page.
        if (left > kGap && left + cellWidth > kSheetWidth) {
            left = kGap;
            // `bottom` already includes the tallest cell of the row and the gap.
            top = bottom;
        }
        const double x = left + (cellWidth - width) / 2;

        // A faint box shows where the picture is cut off.
        pugi::xml_node bounds = root.append_child("rect");
        SetBox(bounds, x, top, width, height);
        bounds.append_attribute("opacity") = 0.06;

        pugi::xml_node image = root.append_child("image");
        SetBox(image, x, top, width, height);
        image.append_attribute("preserveAspectRatio") = "none";
        image.append_attribute("href") = DataAddress(painter.Png(picture)).c_str();

        pugi::xml_node caption = root.append_child("text");
        caption.append_attribute("x") = left + cellWidth / 2;
        caption.append_attribute("y") = top + height + kCaptionHeight - 3;
        caption.text() = picture.name.c_str();

        left += cellWidth + kGap;
        right = std::max(right, left);
        bottom = std::max(bottom, top + height + kCaptionHeight + kGap);
    }
    std::ostringstream svg;
    sheet.save(svg);
    return DrawSvg(svg.str(), static_cast<int>(right), static_cast<int>(bottom));
}

}  // namespace lune::bake
