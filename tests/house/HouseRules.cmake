# The rules of the house that no compiler checks, run as a test over the source tree:
#   cmake -DSOURCE_DIR=<repo> -DRULE=<engine-words|detail-includes> -P HouseRules.cmake
# engine-words:    engine/ names no concept of the game (its goods, machines, layers, screens, brand);
#                  the game registers such names at start-up instead.
# detail-includes: game/ and app/ include no engine/<module>/detail/ header; those are the engine's own.
if(NOT SOURCE_DIR OR NOT RULE)
  message(FATAL_ERROR "HouseRules.cmake needs SOURCE_DIR and RULE")
endif()

set(problems "")
if(RULE STREQUAL "engine-words")
  file(GLOB_RECURSE files "${SOURCE_DIR}/engine/*.h" "${SOURCE_DIR}/engine/*.cpp")
  # Lower-cased before matching; \b is not CMake regex, so word edges are spelled out.
  set(words "barrel" "jerry ?can" "canister" "(^|[^a-z])oil([^a-z]|$)" "resource ?item" "worker" "vehicle"
            "truck" "helicopter" "machine" "drill" "deposit" "wildcatter" "gushwell" "corvane" "trellis"
            "purchase" "tutorial" "pipeline" "connector\"" "\"interactable\"" "\"player\"" "(^|[^a-z])stages?([^a-z]|$)")
  foreach(f ${files})
    file(STRINGS "${f}" lines)
    set(n 0)
    foreach(line IN LISTS lines)
      math(EXPR n "${n} + 1")
      string(TOLOWER "${line}" low)
      foreach(w ${words})
        if(low MATCHES "${w}")
          file(RELATIVE_PATH rel "${SOURCE_DIR}" "${f}")
          string(APPEND problems "${rel}:${n}: names \"${CMAKE_MATCH_0}\": ${line}\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
elseif(RULE STREQUAL "detail-includes")
  file(GLOB_RECURSE files "${SOURCE_DIR}/game/*.h" "${SOURCE_DIR}/game/*.cpp" "${SOURCE_DIR}/app/*.h"
       "${SOURCE_DIR}/app/*.cpp")
  foreach(f ${files})
    file(STRINGS "${f}" hits REGEX "#[ \t]*include[ \t]*[\"<]engine/[^\"/>]+/detail/")
    foreach(h IN LISTS hits)
      file(RELATIVE_PATH rel "${SOURCE_DIR}" "${f}")
      string(REGEX REPLACE "[\"<>]" "" h "${h}")
      string(APPEND problems "${rel}: includes an internal engine header: ${h}\n")
    endforeach()
  endforeach()
else()
  message(FATAL_ERROR "unknown rule ${RULE}")
endif()

if(problems)
  message(FATAL_ERROR "${RULE}:\n${problems}")
endif()
message(STATUS "${RULE}: clean")
