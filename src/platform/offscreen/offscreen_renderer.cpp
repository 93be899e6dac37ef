/*
 * Draws frames into an EGL pixel buffer instead of a window, and can read them back or write an
 * image as a PNG. The context is current before the renderer is built, and outlives it. Each
 * render first fits the buffer to the wanted size, then draws and waits for GL to finish.
 */
#include "platform/offscreen/offscreen_renderer.h"

#include "engine/core/error.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <stb/stb_image_write.h>

namespace brindlecart {
namespace {

void require(bool success)
{
    // eglGetError tells of the latest EGL call, so a check has to follow its call directly.
    if (!success)
        throw fatal_error("there is no usable OpenGL ES 3.0 (EGL error " + std::to_string(eglGetError()) + ")");
}

} // namespace

/// Its "window" is a pixel buffer. The display is never closed: opening it again is slow, and leaks in the driver.
class offscreen_renderer::context {
public:
    context() : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr))
    {
        // clang-format off
        constexpr EGLint wanted_config[]{EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                                         EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_NONE};
        // clang-format on
        constexpr EGLint wanted_version[]{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        EGLint configs = 0;
        require(eglInitialize(display, nullptr, nullptr) == EGL_TRUE);
        // EGL also reports success when no config matches, so the count is checked too.
        require(eglChooseConfig(display, wanted_config, &config, 1, &configs) == EGL_TRUE && configs == 1);
        state = eglCreateContext(display, config, EGL_NO_CONTEXT, wanted_version);
        require(state != EGL_NO_CONTEXT);
        // Makes the context current, which needs a surface; the first render brings the real size.
        resize({1, 1});
    }

    context(const context&) = delete;
    context& operator=(const context&) = delete;

    ~context()
    {
        // Lets go of the context first, as EGL puts off destroying what is still current.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroySurface(display, window);
        eglDestroyContext(display, state);
    }

    void resize(extent wanted)
    {
        if (wanted == size)
            return;
        const EGLint attributes[]{EGL_WIDTH, wanted.width, EGL_HEIGHT, wanted.height, EGL_NONE};
        EGLSurface resized = eglCreatePbufferSurface(display, config, attributes);
        require(resized != EGL_NO_SURFACE && eglMakeCurrent(display, resized, resized, state) == EGL_TRUE);
        // The old buffer goes only after the new one has become current. On the first call there
        // is none.
        if (window != EGL_NO_SURFACE)
            eglDestroySurface(display, window);
        window = resized;
        size = wanted;
    }

private:
    EGLDisplay display;
    EGLConfig config = nullptr;
    EGLContext state = EGL_NO_CONTEXT;
    EGLSurface window = EGL_NO_SURFACE;
    extent size;
};

// `gl` is declared before `drawing`, so it is built first and destroyed last.
offscreen_renderer::offscreen_renderer(const shipped_files& files) : gl(std::make_unique<context>()), drawing(files) {}

// Defined here because the unique_ptr can only delete a context whose full type is known.
offscreen_renderer::~offscreen_renderer() = default;

void offscreen_renderer::render(const frame_picture& picture, extent window)
{
    gl->resize(window);
    drawing.render(picture, window);
    // GL may return from drawing calls before the work is done; this waits for it.
    glFinish();
}

image offscreen_renderer::screenshot(const frame_picture& picture, extent window)
{
    render(picture, window);
    return drawing.read_pixels();
}

void write_png(const image& picture, const std::string& path)
{
    // The final 0 is the stride, and tells stb that the rows follow each other without gaps.
    if (stbi_write_png(path.c_str(), picture.size.width, picture.size.height, image::channels, picture.bytes.data(),
                       0) == 0)
        throw fatal_error("cannot write " + path);
}

} // namespace brindlecart
