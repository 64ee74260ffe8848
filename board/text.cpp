// The board's texts: the installed translation and the filling in of numbered arguments.
#include "board/text.h"

#include <vector>

namespace tarnwick {

namespace {
// The translator MessageText calls; null until SetTextTranslator installs one, so texts stay
// English.
TextTranslator installed = nullptr;
}  // namespace

void SetTextTranslator(TextTranslator translator) { installed = translator; }

std::string MessageText(const char* english) {
    return installed ? installed(MessageContext, english) : std::string(english);
}

std::string FillText(std::string_view format, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> list(args);
    std::string out;
    out.reserve(format.size() + 32);
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '9') {
            // "%2" picks args[1]; '%' at the end or before '0' is copied as it is.
            const size_t n = static_cast<size_t>(format[i + 1] - '1');
            // With too few arguments the '%' is copied here and its digit on the next pass, so
            // "%3" survives whole.
            if (n < list.size()) {
                out += list[n];
                ++i;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

}  // namespace tarnwick
