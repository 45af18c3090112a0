// The root element of an SVG picture: reading the size of any text never crashes and gives a size
// within bounds, and the text asking for a pixel size keeps everything outside the root element's
// tag as it was.
#include <string_view>

#include "FuzzSupport.h"
#include "engine/render/SvgRoot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string svg = fuzz_support::Text(data, size);
    int width = 0, height = 0;
    if (engine::SvgRoot::ReadSize(svg, width, height))
        fuzz_support::Check(width > 0 && height > 0 && width <= 1000000 && height <= 1000000, "a size within bounds");
    else
        width = height = 16;

    const std::string sized = engine::SvgRoot::Resized(svg, width, height, 30, 90);
    const size_t start = svg.find("<svg");
    const size_t end = start == std::string::npos ? std::string::npos : svg.find('>', start);
    if (end == std::string::npos) {
        fuzz_support::Check(sized == svg, "text without a root element stays as it is");
        return 0;
    }
    const std::string_view before(svg.data(), start), after(svg.data() + end, svg.size() - end);
    fuzz_support::Check(sized.size() >= before.size() + after.size() && sized.compare(0, before.size(), before) == 0 &&
                            sized.compare(sized.size() - after.size(), after.size(), after) == 0,
                        "the text around the root element's tag stays as it is");
    return 0;
}
