# CMake 3.25 has no description of this platform and asks for one. The toolchain file says all there is to say.
