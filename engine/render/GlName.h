// Owns one GL object. It may outlive its context, as a singleton's texture does at exit: it then
// reads as 0 and deletes nothing.
#pragma once

namespace engine {

class GlName {
public:
    using Deleter = void (*)(unsigned);

    GlName() = default;
    GlName(unsigned name, Deleter deleter);
    GlName(GlName&& other) noexcept;
    GlName& operator=(GlName&& other) noexcept;
    ~GlName();

    unsigned get() const;

    // The renderer says when a context comes and goes.
    static void contextOpened();
    static void contextClosed();
    static bool hasContext();

private:
    unsigned name_ = 0;
    unsigned context_ = 0;
    Deleter deleter_ = nullptr;
};

}  // namespace engine
