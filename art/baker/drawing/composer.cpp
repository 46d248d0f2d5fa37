/*
 * Turns each layer of a frame into one string of self-contained SVG markup. A Composer copies the
 * layer's source element out of the library and walks the copy, changing parts by pose, swapping
 * colours and expanding use elements. Gradients, clips and the like are copied on demand into one
 * defs element and renamed. Library documents are only read; all edits go to copies. For each
 * element the order is fixed: attributes, references, contents, and the pose transform last.
 */
#include "art/baker/drawing/composer.h"

#include "art/baker/drawing/stretch.h"
#include "art/baker/drawing/svg_library.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace baker {
namespace {

using Node = pugi::xml_node;

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::ranges::find(words, word) != words.end();
}

void set(Node node, const char* name, const std::string& value) {
    (node.attribute(name) ? node.attribute(name) : node.append_attribute(name)) = value.c_str();
}

// Lists become values with spaces between, so [1.5, 2] gives "1.5 2 ", fit for an attribute such
// as data-pivot.
std::string textOf(const Json::Value& value) {
    if (value.isArray()) {
        std::string list;
        for (const Json::Value& element : value)
            list += textOf(element) + " ";
        return list;
    }
    return value.type() == Json::realValue ? fmt::format("{:g}", value.asDouble()) : value.asString();
}

// Stops at the first thing that is not a number: "0,0 24 24" gives four values, an absent
// attribute none.
std::vector<double> numbersIn(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    std::vector<double> numbers;
    for (double number = 0; in >> number;)
        numbers.push_back(number);
    return numbers;
}

bool isArtboard(Node node) {
    return isOneOf(node.name(), {"svg", "symbol"});
}

struct ViewBox {
    Pair corner;
    Pair size;
};

ViewBox viewBoxOf(Node artboard) {
    if (const std::vector<double> box = numbersIn(artboard.attribute("viewBox").value()); box.size() == 4)
        return {{box[0], box[1]}, {box[2], box[3]}};
    return {{}, {artboard.attribute("width").as_double(), artboard.attribute("height").as_double()}};
}

/// The width and height of `node`, or else those given.
Pair sizeOf(Node node, Pair absent) {
    return {node.attribute("width").as_double(absent.x), node.attribute("height").as_double(absent.y)};
}

/// Gives a copy of an artboard a new size, with its corner at the origin.
void resize(Node artboard, Pair size) {
    ViewBox box = viewBoxOf(artboard);
    // An artboard with only a width and height gets them as its viewBox here; without one, a new
    // size would not scale the contents.
    if (box.size.x > 0 && box.size.y > 0) {
        if (artboard.attribute("data-stretch")) {
            // The scale never exceeds 1, so stretching only adds room. A 100 x 50 box resized to
            // 300 x 50 has scale 1 and grows by 200 x 0. Resized to 50 x 50 it has scale 0.5,
            // grows to 100 x 100, and the viewBox then shows that at half size.
            const double scale = std::min({1.0, size.x / box.size.x, size.y / box.size.y});
            const Pair grown{size.x / scale, size.y / scale};
            // Use elements are not expanded yet, so their own x, y, width and height are
            // stretched, and replaceUse later fits the target to them.
            stretch(artboard, {box.corner.x + box.size.x / 2, box.corner.y + box.size.y / 2},
                    {grown.x - box.size.x, grown.y - box.size.y});
            box.size = grown;
        }
        set(artboard, "viewBox", fmt::format("{} {} {} {}", box.corner.x, box.corner.y, box.size.x, box.size.y));
    }
    // A symbol draws nothing by itself. Callers that need a position must set x and y after this
    // call.
    artboard.set_name("svg");
    artboard.remove_attribute("x");
    artboard.remove_attribute("y");
    set(artboard, "width", fmt::format("{}", size.x > 0 ? size.x : 1));
    set(artboard, "height", fmt::format("{}", size.y > 0 ? size.y : 1));
    // A nested svg element clips at its box by default, which would cut parts posed beyond it.
    if (!artboard.attribute("overflow"))
        set(artboard, "overflow", "visible");
}

void setText(Node node, const std::string& text) {
    node.remove_children();
    const std::vector<std::string> lines = split(text, '\n');
    if (lines.size() <= 1) {
        node.text() = text.c_str();
        return;
    }
    // The block of lines keeps the middle that a single line has.
    constexpr double kLineHeight = 1.2;
    // Three lines get a dy of -1.2em, 1.2em and 1.2em. Each span repeats x, or it would start
    // where the line before it ended.
    double step = -kLineHeight * static_cast<double>(lines.size() - 1) / 2;
    for (const std::string& line : lines) {
        Node span = node.append_child("tspan");
        set(span, "x", node.attribute("x").as_string("0"));
        set(span, "dy", fmt::format("{:g}em", std::exchange(step, kLineHeight)));
        span.text() = line.c_str();
    }
}

// The four transform keys are left to applyPose, which also reads back the data-pivot stored here.
void applyAttributes(Node node, const Json::Value& changes) {
    for (const std::string& key : changes.getMemberNames()) {
        if (key == "text")
            setText(node, textOf(changes[key]));
        else if (key == "show")
            set(node, "display", changes[key].asBool() ? "inline" : "none");
        else if (key == "pivot")
            set(node, "data-pivot", textOf(changes[key]));
        else if (!isOneOf(key, {"move", "rotate", "scale", "skew"}))
            set(node, key.c_str(), textOf(changes[key]));
    }
}

// SVG applies a transform list from right to left: scale, skew and rotation act about the pivot,
// then the element's own transform, then move. So the pivot is in the element's own coordinates
// and move in its parent's.
void applyPose(Node node, const Json::Value& changes) {
    if (std::ranges::none_of(std::array{"move", "rotate", "scale", "skew"},
                             [&](auto key) { return changes.isMember(key); }))
        return;
    std::vector<double> pivot = numbersIn(node.attribute("data-pivot").value());
    // Missing coordinates become 0.
    pivot.resize(2);
    const Pair move = pairFrom(changes["move"]);
    const Pair scale = pairFrom(changes["scale"], {1, 1});
    if (scale.x == 0 || scale.y == 0)
        return set(node, "display", "none");
    set(node, "transform",
        fmt::format("translate({:g} {:g}) {} translate({:g} {:g}) rotate({:g}) skewX({:g}) scale({:g} {:g}) "
                    "translate({:g} {:g})",
                    move.x, move.y, node.attribute("transform").value(), pivot[0], pivot[1],
                    changes["rotate"].asDouble(), changes["skew"].asDouble(), scale.x, scale.y, -pivot[0], -pivot[1]));
}

/// Builds the markup of one layer in a single walk over a copy of its source.
class Composer {
public:
    Composer(const Layer& layer, SvgLibrary& library) : layer(layer), library(library), missing(layer.pose.required) {}

    Drawing compose() {
        Drawing drawing{.size = layer.placement.size.value_or(Pair{}), .placement = layer.placement};
        // The rasteriser takes empty markup as nothing to draw.
        if (layer.file.empty())
            return drawing;

        const Node source = library.find(layer.file, layer.id).node;
        // The copy leaves its ancestors behind, so this group carries the attributes it would have
        // inherited from them. These can hold references too.
        Node surroundings = document.append_child("g");
        inheritAttributes(surroundings, source);
        followReferences(surroundings, layer.file);
        Node root = surroundings.append_child("g");
        set(root, "class", "root");
        Node copy = root.append_copy(source);
        if (isArtboard(source)) {
            // A side given as 0 falls back to the artboard's own. With a fitMargin the artboard
            // keeps its own size, since the rasteriser scales it to drawing.size later.
            Pair size = sizeOf(source, viewBoxOf(source).size);
            if (!layer.placement.size)
                drawing.size = size;
            else if (!layer.placement.fitMargin)
                size = {drawing.size.x > 0 ? drawing.size.x : size.x, drawing.size.y > 0 ? drawing.size.y : size.y};
            // Must come before the lines below: it drops x and y, and pivotInFrame reads the
            // viewBox it leaves.
            resize(copy, size);
            set(copy, "x", fmt::format("{}", -size.x / 2));
            set(copy, "y", fmt::format("{}", -size.y / 2));
            set(root, "data-pivot", pivotInFrame(copy, size));
        }
        visit(root, layer.file, 0);
        // Only now is it known what is missing, as a part may sit in another file behind a use
        // element.
        if (!missing.empty())
            fail("no part \"{}\" in {}#{}", *missing.begin(), layer.file.string(), layer.id);

        std::ostringstream markup;
        document.print(markup, "", pugi::format_raw);
        drawing.markup = std::move(markup).str();
        return drawing;
    }

private:
    static void inheritAttributes(Node into, Node source) {
        // Goes outwards, so the nearest ancestor with an attribute wins.
        for (Node ancestor = source.parent(); ancestor; ancestor = ancestor.parent())
            for (const pugi::xml_attribute attribute : ancestor.attributes()) {
                const std::string_view name = attribute.name();
                const bool isInherited = name.starts_with("fill") || name.starts_with("stroke") ||
                                         name.starts_with("font") ||
                                         isOneOf(name, {"color", "text-anchor", "paint-order", "letter-spacing"});
                if (isInherited && !into.attribute(attribute.name()))
                    into.append_copy(attribute);
            }
    }

    /// An artboard's own pivot, seen from the frame's centre.
    static std::string pivotInFrame(Node artboard, Pair size) {
        const std::vector<double> pivot = numbersIn(artboard.attribute("data-pivot").value());
        const ViewBox box = viewBoxOf(artboard);
        if (pivot.size() != 2)
            return "0 0";
        // SVG by default fits a viewBox by the smaller ratio. With a viewBox of 0 0 100 100 at 200
        // x 200, a pivot of 50 100 gives "0 100".
        const double scale = std::min(size.x / box.size.x, size.y / box.size.y);
        return fmt::format("{:g} {:g}", (pivot[0] - box.corner.x - box.size.x / 2) * scale,
                           (pivot[1] - box.corner.y - box.size.y / 2) * scale);
    }

    void visit(Node node, const fs::path& file, int depth) {
        constexpr int kDeepest = 100;
        if (depth > kDeepest)
            fail("a <use> in {} contains itself", file.string());
        // With only href left, the code below has one name to check and the markup needs no xlink
        // namespace.
        if (const pugi::xml_attribute old = node.attribute("xlink:href")) {
            set(node, "href", old.value());
            node.remove_attribute(old);
        }
        const Json::Value changes = takeChanges(node);
        applyAttributes(node, changes);
        // Follows the changes, so that colours and references set by a pose are treated like drawn
        // ones.
        followReferences(node, file);
        if (node.name() == std::string_view("use"))
            replaceUse(node, file, depth);
        else
            visitChildren(node, file, depth);
        // Comes last because replaceUse writes the x and y of a use element into the transform
        // that this one extends.
        applyPose(node, changes);
    }

    void visitChildren(Node node, const fs::path& file, int depth) {
        for (Node child = node.first_child(); child;) {
            // The next sibling is taken first, as the current child may be removed. A copy that
            // replaceUse moves out lands before its use element, so it is not visited twice.
            const Node current = std::exchange(child, child.next_sibling());
            // Definitions are copied when something refers to them.
            if (isOneOf(current.name(), {"defs", "symbol", "linearGradient", "radialGradient", "clipPath", "mask",
                                         "filter", "pattern", "title", "desc", "metadata"}))
                node.remove_child(current);
            else if (current.type() == pugi::node_element)
                visit(current, file, depth + 1);
        }
    }

    /// The changes for this element. It loses its id, which is no longer unique among the copies.
    Json::Value takeChanges(Node node) {
        std::vector<std::string> names = split(node.attribute("class").value(), ' ');
        // The id comes last, so its changes are merged after those of the classes.
        names.emplace_back(node.attribute("id").value());
        node.remove_attribute("id");
        Json::Value changes;
        for (const std::string& name : names)
            if (layer.pose.parts.isMember(name)) {
                merge(changes, layer.pose.parts[name]);
                missing.erase(name);
            }
        return changes;
    }

    void replaceUse(Node use, const fs::path& file, int depth) {
        const SvgLibrary::Element target = library.follow(use.attribute("href").value(), file);
        Node copy = use.append_copy(target.node);
        // The size on the use element wins, then the target's width and height, then its viewBox.
        if (isArtboard(copy))
            resize(copy, sizeOf(use, sizeOf(copy, viewBoxOf(copy).size)));
        use.set_name("g");
        set(use, "transform",
            fmt::format("{} translate({:g} {:g})", use.attribute("transform").value(), use.attribute("x").as_double(),
                        use.attribute("y").as_double()));
        for (const char* name : {"href", "x", "y", "width", "height"})
            use.remove_attribute(name);
        // References inside the copy count from the file it came from, not from the one that uses
        // it.
        visit(copy, target.file, depth + 1);
        // A clipping path may hold shapes but no groups.
        if (use.parent().name() == std::string_view("clipPath")) {
            set(copy, "transform",
                std::string(use.attribute("transform").value()) + copy.attribute("transform").value());
            use.parent().insert_move_before(copy, use);
        }
    }

    /// Swaps colours, and points references to gradients, clips and filters at copies of them.
    void followReferences(Node node, const fs::path& file) {
        for (pugi::xml_attribute attribute : node.attributes()) {
            // Only a value that equals a recolor key as a whole is swapped.
            std::string value = attribute.value();
            if (const auto swap = layer.recolor.find(value); swap != layer.recolor.end())
                value = swap->second;
            if (attribute.name() == std::string_view("href") && !isOneOf(node.name(), {"use", "image"}))
                value = define(value, file);
            // For url(#a), define is given "#a" and returns "#def0", which makes url(#def0). The
            // search then goes on, as one value can hold several references.
            for (size_t at = value.find("url("); at != std::string::npos; at = value.find("url(", at)) {
                at += std::string_view("url(").size();
                const size_t length = value.find(')', at) - at;
                value.replace(at, length, define(value.substr(at, length), file));
            }
            if (value != attribute.value())
                attribute = value.c_str();
        }
    }

    std::string define(const std::string& reference, const fs::path& from) {
        const SvgLibrary::Element target = library.follow(reference, from);
        // The entry exists before the copy is visited, so definitions that refer to each other in
        // a circle find a name and stop. References to the same target share one copy.
        const auto [entry, isNew] = defined.emplace(target.node, fmt::format("def{}", defined.size()));
        if (isNew) {
            Node copy = definitions.append_copy(target.node);
            // This visit removes the id, so the new one has to be set after it.
            visit(copy, target.file, 0);
            set(copy, "id", entry->second);
        }
        return "#" + entry->second;
    }

    const Layer& layer;
    SvgLibrary& library;
    // Starts with the required parts and loses each one the walk meets.
    std::set<std::string> missing;
    pugi::xml_document document;
    // Must be declared after document, which it is made from.
    Node definitions = document.append_child("defs");
    std::map<Node, std::string> defined;
};

} // namespace

std::string ComposedFrame::recipe() const {
    std::string recipe = fmt::format("{} {}", name, density);
    // An absent fitMargin is written as -1e9 to differ from a margin of 0.
    for (const auto& [markup, size, place] : drawings)
        recipe += fmt::format("\n{} {} {} {} {} {} {} {} {} {} {}", markup, size.x, size.y,
                              place.fitMargin.value_or(-1e9), place.mayEnlarge, place.move.x, place.move.y,
                              place.scale.x, place.scale.y, place.rotate, place.opacity);
    return recipe;
}

ComposedFrame compose(const Frame& frame, SvgLibrary& library) {
    ComposedFrame composed{frame.name, frame.where(), {}, frame.bleeds, frame.density};
    // Names start again at def0 for each layer, which works because drawMarkup parses each drawing
    // as a document of its own.
    for (const Layer& layer : frame.layers)
        composed.drawings.push_back(within(composed.where, [&] { return Composer(layer, library).compose(); }));
    return composed;
}

} // namespace baker
