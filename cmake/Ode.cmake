# ODE 0.16.2 core (no collision library) in single precision, built from the
# Debian source that scripts/setup unpacks, with our solver patch applied to a
# copy inside the build tree.
set(ODE_UPSTREAM_DIR ${TOBB_DEPS_DIR}/ode-0.16.2)
if(NOT EXISTS ${ODE_UPSTREAM_DIR}/ode/src/ode.cpp)
  message(FATAL_ERROR "ODE source not found in ${ODE_UPSTREAM_DIR}: run scripts/setup")
endif()

set(ODE_DIR ${CMAKE_BINARY_DIR}/ode-src)
set(ODE_PATCH ${CMAKE_SOURCE_DIR}/src/physics/flatland/ode-solver.patch)
file(SHA256 ${ODE_PATCH} ODE_PATCH_HASH)
if(NOT EXISTS ${ODE_DIR}/.patched-${ODE_PATCH_HASH})
  file(REMOVE_RECURSE ${ODE_DIR})
  file(COPY ${ODE_UPSTREAM_DIR}/ode ${ODE_UPSTREAM_DIR}/include ${ODE_UPSTREAM_DIR}/ou
       ${ODE_UPSTREAM_DIR}/config.h.cmake.in DESTINATION ${ODE_DIR})
  file(SIZE ${ODE_PATCH} ODE_PATCH_SIZE)
  if(ODE_PATCH_SIZE GREATER 0)
    execute_process(COMMAND patch -p1 -s -i ${ODE_PATCH}
                    WORKING_DIRECTORY ${ODE_DIR} RESULT_VARIABLE ODE_PATCH_RESULT)
    if(NOT ODE_PATCH_RESULT EQUAL 0)
      message(FATAL_ERROR "Applying ${ODE_PATCH} failed")
    endif()
  endif()
  file(TOUCH ${ODE_DIR}/.patched-${ODE_PATCH_HASH})
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ODE_PATCH})

include(CheckIncludeFiles)
include(CheckFunctionExists)
check_include_files(alloca.h HAVE_ALLOCA_H)
check_function_exists(gettimeofday HAVE_GETTIMEOFDAY)
check_include_files(inttypes.h HAVE_INTTYPES_H)
check_include_files(malloc.h HAVE_MALLOC_H)
check_include_files(stdint.h HAVE_STDINT_H)
check_include_files(sys/time.h HAVE_SYS_TIME_H)
check_include_files(sys/types.h HAVE_SYS_TYPES_H)
check_include_files(unistd.h HAVE_UNISTD_H)
set(CMAKE_REQUIRED_LIBRARIES pthread)
check_function_exists(pthread_condattr_setclock HAVE_PTHREAD_CONDATTR_SETCLOCK)
unset(CMAKE_REQUIRED_LIBRARIES)
set(PENTIUM ON)
set(X86_64_SYSTEM ON)
set(ODE_GEN_DIR ${CMAKE_BINARY_DIR}/ode-gen)
configure_file(${ODE_DIR}/config.h.cmake.in ${ODE_GEN_DIR}/config.h)
set(ODE_PRECISION dSINGLE)
configure_file(${ODE_DIR}/include/ode/precision.h.in ${ODE_GEN_DIR}/ode/precision.h)
set(ODE_VERSION 0.16.2)
configure_file(${ODE_DIR}/include/ode/version.h.in ${ODE_GEN_DIR}/ode/version.h)

# The solver, bodies, joints and mass; the collision sources and primitive
# shapes are left out, our collision layer supplies the hooks they had.
set(ODE_CORE_NAMES
  array error fastdot fastldltfactor fastldltsolve fastlsolve
  fastltsolve fastvecscale lcp mass mat matrix memory misc objects obstack ode
  odeinit odemath odeou odetls quickstep resource_control rotation
  simple_cooperative step threading_base threading_impl threading_pool_posix
  timer util default_threading)
set(ODE_SOURCES ${ODE_DIR}/ode/src/nextafterf.c)
foreach(name ${ODE_CORE_NAMES})
  list(APPEND ODE_SOURCES ${ODE_DIR}/ode/src/${name}.cpp)
endforeach()
file(GLOB ODE_JOINT_SOURCES ${ODE_DIR}/ode/src/joints/*.cpp)
list(APPEND ODE_SOURCES ${ODE_JOINT_SOURCES})
# ODE's small utility library, which its own build always compiles in.
foreach(name atomic customization malloc threadlocalstorage)
  list(APPEND ODE_SOURCES ${ODE_DIR}/ou/src/ou/${name}.cpp)
endforeach()

add_library(ode_core STATIC ${ODE_SOURCES})
target_include_directories(ode_core SYSTEM PUBLIC ${ODE_GEN_DIR} ${ODE_DIR}/include)
target_include_directories(ode_core PRIVATE ${ODE_GEN_DIR} ${ODE_DIR}/ode/src
                           ${ODE_DIR}/ode/src/joints ${ODE_DIR}/ou/include)
# With ODE's own threading (its thread pool and multi-threaded implementation,
# which need the utility library's atomics) independent islands are stepped
# in parallel; without the collision library no per-thread data is needed.
target_compile_definitions(ode_core PUBLIC dIDESINGLE PRIVATE ODE_LIB dOU_ENABLED
  dATOMICS_ENABLED dBUILTIN_THREADING_IMPL_ENABLED _OU_NAMESPACE=odeou
  _OU_FEATURE_SET=_OU_FEATURE_SET_ATOMICS _OU_TARGET_OS=_OU_TARGET_OS_GENUNIX dTRIMESH_ENABLED=0)
find_package(Threads REQUIRED)
target_link_libraries(ode_core PUBLIC Threads::Threads)
target_compile_options(ode_core PRIVATE -w)
# Without ODE's debugging checks (dNODEBUG): its consistency walks over every
# body and joint cost the island build a quarter of its time and change no
# result. The "Bad argument(s)" reports callers rely on are made by the
# patched entry points themselves and stay. The checks left in name the
# collision classes we leave out, whose type info UBSan's vptr check would
# then need.
target_compile_definitions(ode_core PRIVATE dNODEBUG)
if(TOBB_SANITIZE)
  target_compile_options(ode_core PRIVATE -fno-sanitize=vptr)
endif()
set_target_properties(ode_core PROPERTIES POSITION_INDEPENDENT_CODE ON)
# The collision hooks the core calls (dGeomMoved and the rest) live in
# flatland, which itself links ode_core: a cycle of static libraries.
target_link_libraries(ode_core INTERFACE flatland)
