/*
 * Turns the argument strings into one Options value, or into a single line saying what is wrong.
 * The arguments are read once, left to right, each looked up first among the flags and then among
 * the options that take a value, and the first bad one ends the parse. Checks that compare several
 * options, and the default length of a headless run, wait until all arguments are read, so the
 * order on the command line does not matter to them.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

namespace app {
namespace {

// The whole string must be the number: "12" passes, while "12x", " 12", "+12" and an empty string
// fail. A value too large for T fails too, and so does a minus sign when T is unsigned. On an
// overflow or when no digits match, out keeps its old value.
template <class T> bool parseNumber(const std::string& s, T& out) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Empty items are dropped, so "a,,b," gives just a and b. After a closing comma start equals the
// size, where substr is still legal and gives an empty item.
std::vector<std::string> splitList(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= s.size()) {
        const size_t comma = s.find(',', start);
        const std::string item = s.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!item.empty()) out.push_back(item);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

}  // namespace

// A new option needs its line here as well as its entry in parseCommandLine; nothing ties the two
// together.
const char* usageText() {
    return "usage: platformer [options]\n"
           "  --headless              run without window or sound, 1/60 s per frame\n"
           "  --scene NAME            start in this scene (default: the first of the scene list)\n"
           "  --map FILE              play a level map file in the level scene\n"
           "  --frames N              run N frames, then quit\n"
           "  --input FILE            play scripted input\n"
           "  --record FILE           write what was pressed as an input script\n"
           "  --trace FILE            write one JSON line per frame ('-' = standard output)\n"
           "  --watch T.f,...         add behaviour fields to every trace line\n"
           "  --screenshot N=F.png    save frame N as a PNG (repeatable)\n"
           "  --save-dir DIR          keep saved progress in DIR\n"
           "  --seed N                seed of the random source (default 1)\n"
           "  --dev-ads succeed|fail  show placeholder adverts; their videos end as said\n"
           "  --debug-physics         draw colliders and casts\n"
           "  --dev                   developer shortcuts (Ctrl+R, Ctrl+Shift+R, Ctrl+L/G/F/U, F3)\n"
           "  --quiet                 no log lines on standard error\n"
           "  --check-map FILE        list what is wrong with a level map (exit 1 if anything)\n"
           "  --export-tiled-types DIR  write Tiled's object types of every template into DIR\n";
}

// A repeated option overwrites its earlier value, except --watch and --screenshot, which add to
// their lists.
std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options o;
    using Setter = std::function<bool(const std::string&)>;
    // Each setter stores the value first and then says whether it is acceptable. A refused value
    // may thus sit in o, but the parse then returns nothing and o is dropped. The setters hold o
    // by reference, so they must not outlive this call.
    const std::map<std::string, Setter> valued = {
        {"--scene", [&](const std::string& v) { o.scene = v; return !v.empty(); }},
        {"--map", [&](const std::string& v) { o.map = v; return !v.empty(); }},
        {"--frames", [&](const std::string& v) { return parseNumber(v, o.frames) && o.frames >= 0; }},
        {"--input", [&](const std::string& v) { o.input = v; return !v.empty(); }},
        {"--record", [&](const std::string& v) { o.record = v; return !v.empty(); }},
        {"--trace", [&](const std::string& v) { o.trace = v; return !v.empty(); }},
        {"--save-dir", [&](const std::string& v) { o.saveDir = v; return !v.empty(); }},
        {"--seed", [&](const std::string& v) { return parseNumber(v, o.seed); }},
        {"--check-map", [&](const std::string& v) { o.checkMap = v; return !v.empty(); }},
        {"--export-tiled-types", [&](const std::string& v) { o.exportTiledTypes = v; return !v.empty(); }},
        {"--dev-ads", [&](const std::string& v) { o.devAds = v; return v == "succeed" || v == "fail"; }},
        {"--watch", [&](const std::string& v) {
             for (const std::string& w : splitList(v)) {
                 const size_t dot = w.find('.');
                 // Text is needed on both sides of the first dot: ".f" and "T." are refused.
                 // Whether the class and field exist is left to Trace::setWatch, which needs the
                 // behaviours registered.
                 if (dot == std::string::npos || dot == 0 || dot + 1 == w.size()) return false;
                 o.watch.push_back(w);
             }
             return !o.watch.empty();
         }},
        {"--screenshot", [&](const std::string& v) {
             // The first '=' splits the value, so the file name may hold more of them:
             // "30=a=b.png" is frame 30 and file "a=b.png".
             const size_t eq = v.find('=');
             ScreenshotRequest r{0, eq == std::string::npos ? "" : v.substr(eq + 1)};
             if (eq == std::string::npos || !parseNumber(v.substr(0, eq), r.frame) || r.frame < 1 || !r.file.ends_with(".png"))
                 return false;
             o.screenshots.push_back(r);
             return true;
         }},
    };
    const std::map<std::string, bool*> flags = {
        {"--headless", &o.headless}, {"--debug-physics", &o.debugPhysics}, {"--dev", &o.dev}, {"--quiet", &o.quiet},
        {"--help", &o.help}, {"-h", &o.help}};

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (auto f = flags.find(a); f != flags.end()) {
            *f->second = true;
            continue;
        }
        auto v = valued.find(a);
        if (v == valued.end()) {
            error = "unknown option " + a + " (see --help)";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = a + " needs a value (see --help)";
            return std::nullopt;
        }
        // The ++i takes the value, so the loop goes on with the argument after it. The value is
        // taken as it stands, even when it looks like an option: "--map --dev" names a map file
        // "--dev".
        if (!v->second(args[++i])) {
            error = "bad value for " + a + ": \"" + args[i] + "\"";
            return std::nullopt;
        }
    }
    if (!o.scene.empty() && !o.map.empty()) {
        error = "--scene and --map cannot be used together";
        return std::nullopt;
    }
    if (!o.checkMap.empty() && !o.exportTiledTypes.empty()) {
        error = "--check-map and --export-tiled-types cannot be used together";
        return std::nullopt;
    }
    // A negative count means --frames was not given, since its setter refuses negatives. Headless
    // would then run no frame at all, so it gets 600, ten seconds at 1/60 s each. This comes
    // before the screenshot check so that frame 700 is refused here too.
    if (o.headless && o.frames < 0) o.frames = 600;
    for (const ScreenshotRequest& shot : o.screenshots)
        if (o.frames >= 0 && shot.frame > o.frames) {
            error = "--screenshot " + std::to_string(shot.frame) + "=" + shot.file + ": the run ends at frame " + std::to_string(o.frames);
            return std::nullopt;
        }
    return o;
}

}  // namespace app
