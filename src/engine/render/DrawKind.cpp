/*
 * Sets the stencil reference value that marks the draws after it.
 */
#include "engine/render/DrawKind.h"

#include <GLES3/gl3.h>

namespace engine {

void MarkDrawKind(DrawKind kind) {
    glStencilFunc(GL_ALWAYS, static_cast<GLint>(kind), 0xff);
}

}  // namespace engine
