/*
 * Passes link and resolution requests to the installed handlers; with none set, a link is logged
 * and a resolution request is ignored.
 */
#include "runtime/core/Application.h"

#include "runtime/core/Log.h"

namespace rt {

void Application::openURL(const std::string& url) {
    if (state().urlOpener) state().urlOpener(url);
    else Log::info("open link: " + url);
}

void Application::setResolution(int width, int height, bool fullscreen) {
    if (state().resolutionHandler) state().resolutionHandler(width, height, fullscreen);
}

}  // namespace rt
