/*
 * Ties each GL name to the context it was made in, by number, so that a name whose context has
 * gone reads as 0 and is not deleted.
 */
#include "engine/render/GlName.h"

#include <utility>

namespace engine {
namespace {

// Each context gets a new number; 0 is none.
unsigned currentContext = 0;
// Only ever counts up, so names from a closed context do not come alive again in the next one.
unsigned contextsOpened = 0;

}  // namespace

GlName::GlName(unsigned name, Deleter deleter)
    : name_(name), context_(currentContext), deleter_(deleter) {}

GlName::GlName(GlName&& other) noexcept
    : name_(std::exchange(other.name_, 0)), context_(other.context_), deleter_(other.deleter_) {}

GlName& GlName::operator=(GlName&& other) noexcept {
    // The object held before passes to `other`, whose destructor deletes it.
    std::swap(name_, other.name_);
    std::swap(context_, other.context_);
    std::swap(deleter_, other.deleter_);
    return *this;
}

GlName::~GlName() {
    if (get() != 0) {
        deleter_(name_);
    }
}

unsigned GlName::get() const {
    return context_ == currentContext ? name_ : 0;
}

void GlName::contextOpened() {
    currentContext = ++contextsOpened;
}

void GlName::contextClosed() {
    currentContext = 0;
}

bool GlName::hasContext() {
    return currentContext != 0;
}

}  // namespace engine
