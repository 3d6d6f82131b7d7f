# The layers of the code, bottom to top: each layer's folders under src/ and the layers right
# below it that it builds on (what those use comes with them). src/CMakeLists.txt makes one
# library per layer from this table, and cmake/CheckIncludes.cmake holds every #include to it.
set(RUVA_LAYERS
    core assets render audio headless desktop web
    framework state level tasks art ui scenes tools app)

set(RUVA_LAYER_core_FOLDERS engine/core)
set(RUVA_LAYER_core_USES)
# CPU-only pictures, shapes, mesh data, fonts and the name-to-asset registries.
set(RUVA_LAYER_assets_FOLDERS engine/assets)
set(RUVA_LAYER_assets_USES core)
set(RUVA_LAYER_render_FOLDERS engine/render)
set(RUVA_LAYER_render_USES assets)
set(RUVA_LAYER_audio_FOLDERS engine/audio)
set(RUVA_LAYER_audio_USES assets)
set(RUVA_LAYER_headless_FOLDERS engine/headless)
set(RUVA_LAYER_headless_USES core)
set(RUVA_LAYER_desktop_FOLDERS engine/platform/desktop)
set(RUVA_LAYER_desktop_USES render audio)
set(RUVA_LAYER_web_FOLDERS engine/platform/web)
set(RUVA_LAYER_web_USES render audio)

# The game: each folder sees the ones below it and engine/core, never the backends.
set(RUVA_LAYER_framework_FOLDERS framework)
set(RUVA_LAYER_framework_USES core)
set(RUVA_LAYER_state_FOLDERS state)
set(RUVA_LAYER_state_USES framework)
set(RUVA_LAYER_level_FOLDERS level)
set(RUVA_LAYER_level_USES state)
set(RUVA_LAYER_tasks_FOLDERS tasks)
set(RUVA_LAYER_tasks_USES level)
set(RUVA_LAYER_ui_FOLDERS ui)
# The interface is drawn in the art's palette.
set(RUVA_LAYER_ui_USES tasks art)
set(RUVA_LAYER_scenes_FOLDERS scenes)
set(RUVA_LAYER_scenes_USES ui)
# The game's pictures, models, poses and sounds, drawn on the engine's CPU-side assets.
set(RUVA_LAYER_art_FOLDERS art)
set(RUVA_LAYER_art_USES assets)
set(RUVA_LAYER_tools_FOLDERS tools)
set(RUVA_LAYER_tools_USES scenes)
set(RUVA_LAYER_app_FOLDERS app)
set(RUVA_LAYER_app_USES core assets render audio headless desktop web
    framework state level tasks ui scenes art tools)

# Sets `out` to every layer `layer` may include: itself and all it builds on, directly or not.
function(ruva_layer_reach layer out)
    set(reach ${layer})
    set(todo ${RUVA_LAYER_${layer}_USES})
    while(todo)
        list(POP_FRONT todo next)
        if(NOT next IN_LIST reach)
            list(APPEND reach ${next})
            list(APPEND todo ${RUVA_LAYER_${next}_USES})
        endif()
    endwhile()
    set(${out} ${reach} PARENT_SCOPE)
endfunction()

# Sets `out` to the layer whose folder holds `path` (relative to src/), the longest folder
# winning; empty when no layer holds it.
function(ruva_layer_of path out)
    set(best "")
    set(bestLength 0)
    foreach(layer ${RUVA_LAYERS})
        foreach(folder ${RUVA_LAYER_${layer}_FOLDERS})
            string(LENGTH "${folder}/" length)
            string(SUBSTRING "${path}" 0 ${length} head)
            if(head STREQUAL "${folder}/" AND length GREATER bestLength)
                set(best ${layer})
                set(bestLength ${length})
            endif()
        endforeach()
    endforeach()
    set(${out} ${best} PARENT_SCOPE)
endfunction()
