# The pilot drives the house runs: the opponents and target times that a new server starts with.
#
# They follow the cars, tracks and prices. The release build also drives them again when the code that moves a car has
# changed, or the code that ends a race and keeps its recording. The slower builds do not, and share one result for
# each state of the inputs through the user's cache folder.
set(house_runs ${share_folder}/house-runs.bin)
file(GLOB house_inputs CONFIGURE_DEPENDS
    assets/cars/*.json assets/tracks/*.json assets/upgrades.json tools/pilot/house_field.cpp tools/pilot/par.cpp)

if(CMAKE_BUILD_TYPE STREQUAL Release)
    file(GLOB driving_code CONFIGURE_DEPENDS
        src/content/data/* src/content/level/* src/engine/physics/* src/online/ghosts/* src/online/modes/*
        src/race/*.cpp src/race/car/* src/race/modes/* src/standins/server/house_runs.* tools/pilot/driver.*
        tools/pilot/race.*)
    add_custom_command(OUTPUT ${house_runs} DEPENDS ${house_inputs} ${driving_code} COMMENT "Driving the house runs"
        COMMAND pilot house-runs ${house_runs} VERBATIM)
else()
    add_custom_command(OUTPUT ${house_runs} DEPENDS ${house_inputs} COMMENT "Driving the house runs, unless cached"
        COMMAND ${CMAKE_COMMAND} -D PILOT=$<TARGET_FILE:pilot> -D OUTPUT=${house_runs} "-DINPUTS=${house_inputs}"
            -P ${CMAKE_SOURCE_DIR}/cmake/CachedHouseRuns.cmake
        VERBATIM)
endif()

add_custom_target(house-runs DEPENDS ${house_runs})
add_dependencies(zentrail house-runs)
add_dependencies(zentrail-server house-runs)
install(FILES ${house_runs} DESTINATION share/zentrail)
