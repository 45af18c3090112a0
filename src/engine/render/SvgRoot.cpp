#include "engine/render/SvgRoot.h"

#include <cstdlib>
#include <vector>

namespace engine {

namespace {

// The attributes of an SVG's root element, as written: name, value, and the span of text each
// takes up in the tag (from the white space before it to its closing quote).
struct Attribute {
    std::string_view Name;
    std::string_view Value;
    size_t Begin = 0;
    size_t End = 0;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The tag runs from "<svg" to just before its ">". An attribute without a quoted value ends the
// list, as nothing after it can be read reliably.
std::vector<Attribute> RootAttributes(std::string_view tag) {
    std::vector<Attribute> attributes;
    size_t i = 4; // past "<svg"
    while (i < tag.size()) {
        const size_t begin = i;
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i == begin) break; // attributes are set apart by white space
        const size_t nameStart = i;
        while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '=' && tag[i] != '/') ++i;
        const std::string_view name = tag.substr(nameStart, i - nameStart);
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (name.empty() || i >= tag.size() || tag[i] != '=') break;
        ++i;
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) break;
        const char quote = tag[i++];
        const size_t close = tag.find(quote, i);
        if (close == std::string_view::npos) break;
        attributes.push_back(Attribute{name, tag.substr(i, close - i), begin, close + 1});
        i = close + 1;
    }
    return attributes;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A length in pixels ("120", "120px", "120.5"); 0 when it is in another unit or not a number.
float PixelLength(std::string_view value) {
    value = Trim(value);
    if (value.size() >= 2 && value.substr(value.size() - 2) == "px") value = Trim(value.substr(0, value.size() - 2));
    if (value.empty() || value.find_first_not_of("0123456789.") != std::string_view::npos) return 0.0f;
    return std::strtof(std::string(value).c_str(), nullptr);
}

// The view box's width and height; false when it is not four numbers.
bool ViewBoxSize(std::string_view value, float& width, float& height) {
    const std::string text(value);
    const char* p = text.c_str();
    float numbers[4];
    for (float& number : numbers) {
        while (IsSpace(*p) || *p == ',') ++p;
        char* end = nullptr;
        number = std::strtof(p, &end);
        if (end == p) return false;
        p = end;
    }
    width = numbers[2];
    height = numbers[3];
    return true;
}

// The root element's tag, from "<svg" to before its ">"; empty when there is none.
std::string_view RootTag(std::string_view svg, size_t& start) {
    start = svg.find("<svg");
    if (start == std::string_view::npos) return {};
    const size_t end = svg.find('>', start);
    if (end == std::string_view::npos) return {};
    return svg.substr(start, end - start);
}

} // namespace

bool SvgRoot::ReadSize(std::string_view svg, int& width, int& height) {
    size_t start = 0;
    const std::string_view tag = RootTag(svg, start);
    if (tag.empty()) return false;
    float w = 0.0f, h = 0.0f;
    std::string_view viewBox;
    for (const Attribute& attribute : RootAttributes(tag)) {
        if (attribute.Name == "width") w = PixelLength(attribute.Value);
        else if (attribute.Name == "height") h = PixelLength(attribute.Value);
        else if (attribute.Name == "viewBox") viewBox = attribute.Value;
    }
    if ((w <= 0.0f || h <= 0.0f) && !ViewBoxSize(viewBox, w, h)) return false;
    if (!(w > 0.0f && h > 0.0f) || w > 1e6f || h > 1e6f) return false;
    width = static_cast<int>(w + 0.5f);
    height = static_cast<int>(h + 0.5f);
    return width > 0 && height > 0;
}

std::string SvgRoot::Resized(const std::string& svg, int naturalWidth, int naturalHeight, int width, int height) {
    size_t start = 0;
    const std::string_view tag = RootTag(svg, start);
    if (tag.empty()) return svg;
    std::string sized = svg.substr(0, start);
    size_t copied = 0;
    bool viewBox = false;
    for (const Attribute& attribute : RootAttributes(tag)) {
        if (attribute.Name == "viewBox") viewBox = true;
        if (attribute.Name != "width" && attribute.Name != "height" && attribute.Name != "preserveAspectRatio")
            continue;
        sized.append(tag.substr(copied, attribute.Begin - copied));
        copied = attribute.End;
    }
    std::string_view rest = tag.substr(copied);
    const bool selfClosing = !rest.empty() && rest.back() == '/';
    if (selfClosing) rest.remove_suffix(1);
    sized.append(rest);
    if (!viewBox)
        sized += " viewBox=\"0 0 " + std::to_string(naturalWidth) + " " + std::to_string(naturalHeight) + "\"";
    sized += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" preserveAspectRatio=\"none\"";
    if (selfClosing) sized += "/";
    sized.append(svg, start + tag.size(), std::string::npos);
    return sized;
}

} // namespace engine
