/*
 * Converts Tiled's XML documents into Json shaped like Tiled's own JSON format, so that later code
 * handles one form only. XmlReader parses the text, picks map, tileset or template by the root
 * element, and walks down the tree with one method per kind of element. Most of them start from
 * attributes, which gives each value its JSON type, and then add the child elements under the JSON
 * names. Tile data and paths are passed on as written, not decoded or resolved. Bad input ends in
 * a LoadError that gives the line in the text.
 */
#include "runtime/data/TiledMapXml.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include <pugixml.hpp>

#include "runtime/core/LoadError.h"

namespace rt {
namespace {

// Attributes that Tiled's JSON format holds as numbers or bools; every other one is text.
constexpr std::array kNumbers{"id",      "firstgid", "width",     "height",   "tilewidth",  "tileheight", "tilecount",
                              "columns", "margin",   "spacing",   "x",        "y",          "gid",        "rotation",
                              "opacity", "offsetx",  "offsety",   "parallaxx", "parallaxy", "tileid",     "duration",
                              "probability", "nextlayerid", "nextobjectid", "compressionlevel", "hexsidelength"};
// Attribute names, unrelated to the gid bits in TiledMapTilesets::kFlags.
constexpr std::array kFlags{"infinite", "visible", "locked", "repeatx", "repeaty"};
// Deeper nesting than any editor makes: a crafted file must not exhaust the stack.
constexpr int kMaxDepth = 64;

bool isOneOf(std::string_view name, const auto& names) {
    // Comparing with a string_view compares the characters, although the arrays hold plain char
    // pointers.
    return std::find(names.begin(), names.end(), name) != names.end();
}

class XmlReader {
public:
    XmlReader(const std::string& file, const std::string& text) : file_(file), text_(text) {}

    Json read() {
        pugi::xml_document doc;
        const pugi::xml_parse_result parsed = doc.load_buffer(text_.data(), text_.size());
        if (!parsed) fail(static_cast<size_t>(parsed.offset), std::string("broken XML: ") + parsed.description());
        // The tree belongs to `doc` and ends with this call; the result is built from copies of
        // its strings.
        const pugi::xml_node root = doc.document_element();
        const std::string_view kind = root.name();
        if (kind == "map") return map(root);
        if (kind == "tileset") return tileset(root, "tileset");
        if (kind == "template") return objectTemplate(root);
        fail(root, "not a Tiled map, tileset or template (<" + std::string(kind) + ">)");
    }

private:
    [[noreturn]] void fail(size_t offset, const std::string& what) const {
        const size_t end = std::min(offset, text_.size());
        const auto line = 1 + std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(end), '\n');
        throw LoadError(file_ + ": line " + std::to_string(line) + ": " + what);
    }
    [[noreturn]] void fail(const pugi::xml_node& node, const std::string& what) const {
        fail(static_cast<size_t>(std::max<std::ptrdiff_t>(0, node.offset_debug())), "<" + std::string(node.name()) + ">: " + what);
    }

    Json number(const pugi::xml_node& node, std::string_view name, std::string_view text) const {
        const char* first = text.data();
        const char* last = first + text.size();
        long long whole = 0;
        // A whole number is tried first and kept as an integer, which keeps gids exact and lets
        // property tell "int" values from fractions. The match must use up the entire text: "16"
        // stops here, "16.5" goes on to the double, and "16px" fails both.
        if (auto [end, ec] = std::from_chars(first, last, whole); ec == std::errc() && end == last) return whole;
        double real = 0;
        // from_chars also accepts "inf" and "nan", which JSON cannot represent, hence the test for
        // a finite value.
        if (auto [end, ec] = std::from_chars(first, last, real); ec == std::errc() && end == last && std::isfinite(real)) return real;
        fail(node, "\"" + std::string(name) + "\": expected a number, not \"" + std::string(text) + "\"");
    }

    Json flag(const pugi::xml_node& node, std::string_view name, std::string_view text) const {
        if (text == "1" || text == "true") return true;
        if (text == "0" || text == "false") return false;
        fail(node, "\"" + std::string(name) + "\": expected 0 or 1, not \"" + std::string(text) + "\"");
    }

    // The element's attributes, typed as Tiled's JSON format types them.
    Json attributes(const pugi::xml_node& node) const {
        Json out = Json::object();
        for (const pugi::xml_attribute& a : node.attributes()) {
            const std::string_view name = a.name(), value = a.value();
            // The type depends on the attribute's name alone, not on the element or on how the
            // value looks: a tileset named "7" keeps the text "7", while a "width" that is not a
            // number is an error on any element.
            out[std::string(name)] = isOneOf(name, kNumbers) ? number(node, name, value)
                                     : isOneOf(name, kFlags) ? flag(node, name, value)
                                                             : Json(value);
        }
        return out;
    }

    // A layer's attributes: TMX leaves out visible="1" and opacity="1", which the JSON format spells out.
    Json layerAttributes(const pugi::xml_node& node, const char* type) const {
        Json out = {{"type", type}, {"visible", true}, {"opacity", 1}};
        // Applied after the defaults so that a written attribute wins: visible="0" replaces the
        // true set above.
        out.update(attributes(node));
        addProperties(node, out, 0);
        return out;
    }

    // Without a "properties" element `out` is left untouched and gets no such key. The depth
    // counts classes inside classes: property comes back here with one more for each level, so a
    // list at depth 64 is still read and one at 65 is refused before the recursion goes further.
    void addProperties(const pugi::xml_node& owner, Json& out, int depth) const {
        const pugi::xml_node list = owner.child("properties");
        if (!list) return;
        if (depth > kMaxDepth) fail(list, "nested deeper than " + std::to_string(kMaxDepth) + " classes");
        Json props = Json::array();
        for (const pugi::xml_node& p : list.children("property")) props.push_back(property(p, depth));
        out["properties"] = std::move(props);
    }

    Json property(const pugi::xml_node& p, int depth) const {
        const std::string type = p.attribute("type") ? p.attribute("type").value() : "string";
        Json out = {{"name", p.attribute("name").value()}, {"type", type}};
        if (p.attribute("propertytype")) out["propertytype"] = p.attribute("propertytype").value();
        // Multi-line strings are the element's text instead of a value attribute.
        const std::string_view value = p.attribute("value") ? p.attribute("value").value() : p.text().get();
        if (type == "int" || type == "object") {
            out["value"] = number(p, "value", value);
            // number turns "1.5" into a double without complaint, so integer types need this extra
            // check.
            if (!out["value"].is_number_integer()) fail(p, "\"value\": expected a whole number");
        } else if (type == "float") {
            out["value"] = number(p, "value", value);
        } else if (type == "bool") {
            out["value"] = flag(p, "value", value);
        } else if (type == "class") {
            Json members;
            addProperties(p, members, depth + 1);
            out["value"] = Json::object();
            for (const Json& m : members.value("properties", Json::array())) out["value"][m["name"].get<std::string>()] = m["value"];
        } else {
            out["value"] = value;
        }
        return out;
    }

    Json map(const pugi::xml_node& node) const {
        Json out = {{"type", "map"}};
        out.update(attributes(node));
        addProperties(node, out, 0);
        // Set even when the map has no tilesets, so the key is always a list.
        out["tilesets"] = Json::array();
        for (const pugi::xml_node& t : node.children("tileset")) out["tilesets"].push_back(tileset(t, nullptr));
        out["layers"] = layers(node, 0);
        return out;
    }

    // Keeps the layers in document order, which is the order Tiled draws them in. Other children,
    // such as tilesets and properties, are skipped here because map reads them itself. Groups
    // recurse, with the depth limit checked on entry.
    Json layers(const pugi::xml_node& parent, int depth) const {
        if (depth > kMaxDepth) fail(parent, "groups nested deeper than " + std::to_string(kMaxDepth));
        Json out = Json::array();
        for (const pugi::xml_node& child : parent.children()) {
            const std::string_view kind = child.name();
            if (kind == "layer") out.push_back(tileLayer(child));
            else if (kind == "objectgroup") out.push_back(objectGroup(child));
            else if (kind == "imagelayer") out.push_back(imageLayer(child));
            else if (kind == "group") {
                Json group = layerAttributes(child, "group");
                group["layers"] = layers(child, depth + 1);
                out.push_back(std::move(group));
            }
        }
        return out;
    }

    Json tileLayer(const pugi::xml_node& node) const {
        Json out = layerAttributes(node, "tilelayer");
        const pugi::xml_node data = node.child("data");
        if (!data) return out;
        // The XML puts these on the data element, but the JSON format has them on the layer, where
        // they apply to all of its chunks too.
        for (const char* key : {"encoding", "compression"})
            if (data.attribute(key)) out[key] = data.attribute(key).value();
        if (!data.child("chunk")) {
            out["data"] = tileData(data);
            return out;
        }
        out["chunks"] = Json::array();
        for (const pugi::xml_node& chunk : data.children("chunk")) {
            // Brings over the chunk's position and size as numbers.
            Json c = attributes(chunk);
            c["data"] = tileData(chunk);
            out["chunks"].push_back(std::move(c));
        }
        return out;
    }

    // CSV or base64 text as written; without an encoding, one <tile gid> element per cell.
    Json tileData(const pugi::xml_node& data) const {
        // A chunk has no encoding of its own, as that is written on the data element around it.
        // The absence of tile elements is then what shows that its content is text.
        if (data.attribute("encoding") || !data.child("tile")) return data.text().get();
        Json gids = Json::array();
        // A tile element without a gid is an empty cell. It must still add a 0, or every later
        // tile would move one cell forward.
        for (const pugi::xml_node& tile : data.children("tile")) gids.push_back(tile.attribute("gid") ? number(tile, "gid", tile.attribute("gid").value()) : Json(0));
        return gids;
    }

    Json objectGroup(const pugi::xml_node& node) const {
        Json out = layerAttributes(node, "objectgroup");
        out["objects"] = Json::array();
        for (const pugi::xml_node& o : node.children("object")) out["objects"].push_back(object(o));
        return out;
    }

    Json imageLayer(const pugi::xml_node& node) const {
        Json out = layerAttributes(node, "imagelayer");
        // Only the path is taken; the image's size and other attributes are not passed on.
        if (const pugi::xml_node image = node.child("image")) out["image"] = image.attribute("source").value();
        return out;
    }

    // Attributes that are missing stay missing, unlike on layers. TiledMapObjectTemplate::apply
    // lets the keys of a placed object override the template's, so a default filled in here would
    // hide the value from the template.
    Json object(const pugi::xml_node& node) const {
        Json out = attributes(node);
        addProperties(node, out, 0);
        if (node.child("ellipse")) out["ellipse"] = true;
        if (node.child("point")) out["point"] = true;
        if (const pugi::xml_node text = node.child("text")) {
            out["text"] = attributes(text);
            // The words themselves go under a "text" key inside the "text" object, beside the
            // attributes that style them.
            out["text"]["text"] = text.text().get();
        }
        for (const char* outline : {"polygon", "polyline"})
            if (const pugi::xml_node shape = node.child(outline)) out[outline] = points(shape);
        return out;
    }

    // "0,0 16,0 16,-8" -> [{"x": 0, "y": 0}, ...]
    Json points(const pugi::xml_node& shape) const {
        Json out = Json::array();
        const std::string_view text = shape.attribute("points").value();
        // Steps from pair to pair, skipping runs of spaces. In "0,0 16,0" the first pair ends at
        // 3, the next search starts there and finds 4, and the min turns "no more spaces" into the
        // end of the text. An empty or missing attribute gives an empty list.
        for (size_t at = text.find_first_not_of(' '); at != std::string_view::npos; at = text.find_first_not_of(' ', at)) {
            const size_t end = std::min(text.find(' ', at), text.size());
            const std::string_view pair = text.substr(at, end - at);
            const size_t comma = pair.find(',');
            if (comma == std::string_view::npos) fail(shape, "\"points\": expected \"x,y x,y ...\"");
            out.push_back({{"x", number(shape, "points", pair.substr(0, comma))}, {"y", number(shape, "points", pair.substr(comma + 1))}});
            at = end;
        }
        return out;
    }

    // An embedded or external tileset; `type` is "tileset" for a .tsx file, null inside a map.
    Json tileset(const pugi::xml_node& node, const char* type) const {
        Json out = type ? Json{{"type", type}} : Json::object();
        out.update(attributes(node));
        addProperties(node, out, 0);
        // A tileset made of single images has no image element here but one in each tile. It thus
        // ends up without an "image" key, which is how TiledMapTilesets::checkSupported recognises
        // and refuses it.
        if (const pugi::xml_node image = node.child("image")) addImage(image, out);
        if (const pugi::xml_node offset = node.child("tileoffset")) out["tileoffset"] = attributes(offset);
        if (!node.child("tile")) return out;
        out["tiles"] = Json::array();
        for (const pugi::xml_node& t : node.children("tile")) {
            Json tile = attributes(t);
            addProperties(t, tile, 0);
            if (const pugi::xml_node image = t.child("image")) addImage(image, tile);
            // Shapes and animations are converted in full although TiledMapTilesets refuses them;
            // it needs the keys to notice them.
            if (const pugi::xml_node shapes = t.child("objectgroup")) tile["objectgroup"] = objectGroup(shapes);
            if (const pugi::xml_node animation = t.child("animation")) {
                tile["animation"] = Json::array();
                for (const pugi::xml_node& frame : animation.children("frame")) tile["animation"].push_back(attributes(frame));
            }
            out["tiles"].push_back(std::move(tile));
        }
        return out;
    }

    void addImage(const pugi::xml_node& image, Json& out) const {
        out["image"] = image.attribute("source").value();
        // The "#" is added for the JSON form: trans="ff00ff" becomes "#ff00ff".
        if (image.attribute("trans")) out["transparentcolor"] = "#" + std::string(image.attribute("trans").value());
        const Json size = attributes(image);
        // Renamed because the size describes the image, not its owner. TiledMapTilesets needs it
        // only when a tileset leaves out its columns or tile count.
        if (size.contains("width")) out["imagewidth"] = size["width"];
        if (size.contains("height")) out["imageheight"] = size["height"];
    }

    Json objectTemplate(const pugi::xml_node& node) const {
        Json out = {{"type", "template"}};
        // Only the reference to the tileset is kept, as attributes; the tileset itself is not read
        // here.
        if (const pugi::xml_node t = node.child("tileset")) out["tileset"] = attributes(t);
        if (const pugi::xml_node o = node.child("object")) out["object"] = object(o);
        return out;
    }

    const std::string& file_;
    const std::string& text_;
};

}  // namespace

// The reader holds references to both strings and is gone when this statement ends, while the
// returned Json owns its data.
Json TiledMapXml::read(const std::string& file, const std::string& text) { return XmlReader(file, text).read(); }

}  // namespace rt
