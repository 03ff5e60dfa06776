#pragma once

#include <glm/vec3.hpp>

/// The arithmetic of a thrown body under gravity and linear damping.
namespace Quillbyte::PhysicsUtility {

/// The share of its velocity that a body keeps over one step.
float GetDampingCoefficient(float linearDamping, float deltaTime);
glm::vec3 ApplyLinearDamping(glm::vec3 velocity, float linearDamping, float deltaTime);
glm::vec3 ApplyGravity(glm::vec3 velocity, glm::vec3 gravity, float deltaTime);
glm::vec3 GetVelocity(glm::vec3 force, float mass, float deltaTime);

/// Where a body will be after timeStep steps. Terms whose squared length is below minSqrMagnitude are left out.
glm::vec3 GetTrajectoryPoint(glm::vec3 startPosition, glm::vec3 startVelocity, glm::vec3 gravity, float linearDamping,
                             float timeStep, float deltaTime, float minSqrMagnitude);

}  // namespace Quillbyte::PhysicsUtility
