/*
 * Moves the coordinates of an SVG tree apart at a middle line on each axis, so that a drawing
 * grows without scaling its corners or outlines. One Axis maps one coordinate; the other functions
 * find out which numbers in attributes and paths belong to which axis.
 */
#include "art/baker/drawing/stretch.h"

#include <cmath>
#include <cstring>

namespace baker {
namespace {

struct Axis {
    double middle = 0;
    double growth = 0;

    // With a middle of 50 and a growth of 100, 20 stays, 80 becomes 180 and 50 becomes 100, the
    // new middle.
    double operator()(double at) const {
        if (std::abs(at - middle) < 0.01)
            return at + growth / 2;
        return at > middle ? at + growth : at;
    }
};

// Percentages follow the box by themselves.
bool isPlainNumber(pugi::xml_attribute attribute) {
    return attribute && !std::strchr(attribute.value(), '%');
}

void stretchSpan(pugi::xml_node node, const char* start, const char* length, Axis axis) {
    if (pugi::xml_attribute extent = node.attribute(length); isPlainNumber(extent)) {
        const double from = node.attribute(start).as_double();
        // A span that crosses the middle grows: 10 with a length of 80 ends at 90, which moves to
        // 190, so the length becomes 180.
        extent = axis(from + extent.as_double()) - axis(from);
    }
}

void stretchPoints(pugi::xml_node node, std::initializer_list<const char*> names, Axis axis) {
    for (const char* name : names)
        if (pugi::xml_attribute point = node.attribute(name); isPlainNumber(point))
            point = axis(point.as_double());
}

/// The meaning of each argument of a path command. Relative commands keep their shape.
std::string_view argumentsOf(char command) {
    switch (command) {
    case 'H': return "x";
    case 'V': return "y";
    // Radii, rotation and flags stay; only the end point moves.
    case 'A': return "-----xy";
    default: return std::isupper(command) ? "xy" : "-";
    }
}

std::string stretchPath(const char* path, Axis x, Axis y) {
    std::string result;
    std::string_view arguments = "-";
    for (size_t count = 0; *path;) {
        char* end = nullptr;
        const double number = std::strtod(path, &end);
        if (end == path) {
            if (std::isalpha(*path)) {
                arguments = argumentsOf(*path);
                count = 0;
            }
            result += *path++;
            continue;
        }
        // The meanings repeat, since one command letter may be followed by several sets of
        // arguments.
        const char meaning = arguments[count++ % arguments.size()];
        result += fmt::format(" {:g}", meaning == 'x' ? x(number) : meaning == 'y' ? y(number) : number);
        path = end;
    }
    return result;
}

void stretchChildren(pugi::xml_node parent, Axis x, Axis y) {
    for (pugi::xml_node node : parent.children()) {
        const std::string_view name = node.name();
        // Their coordinates are often fractions of the painted shape, which grows anyway.
        if (name.ends_with("Gradient") || name == "filter" || name == "pattern")
            continue;
        // Spans come first, as they need the start before stretchPoints moves it.
        stretchSpan(node, "x", "width", x);
        stretchSpan(node, "y", "height", y);
        stretchPoints(node, {"x", "cx", "x1", "x2"}, x);
        stretchPoints(node, {"y", "cy", "y1", "y2"}, y);
        if (pugi::xml_attribute path = node.attribute("d"))
            path = stretchPath(path.value(), x, y).c_str();
        // A nested artboard has coordinates of its own, so it is moved and sized but not entered.
        if (name != "svg" && name != "symbol")
            stretchChildren(node, x, y);
    }
}

} // namespace

void stretch(pugi::xml_node artboard, Pair middle, Pair growth) {
    stretchChildren(artboard, {middle.x, growth.x}, {middle.y, growth.y});
}

} // namespace baker
