// The breathing exercise and the cards grid of the overload help.

export const inhaleSeconds = 4
export const exhaleSeconds = 6

export function phaseSeconds(inhale) {
    return inhale ? inhaleSeconds : exhaleSeconds
}

// Every start and stop begins again with breathing in.
export function resetPhase() {
    return { inhale: true, secondsLeft: inhaleSeconds }
}

// One second of the exercise: count down, flip the phase once it runs out.
export function tick(state) {
    const left = state.secondsLeft - 1
    if (left > 0)
        return { inhale: state.inhale, secondsLeft: left }
    const inhale = !state.inhale
    return { inhale: inhale, secondsLeft: phaseSeconds(inhale) }
}

export function circleScale(breathing, inhale, reduceMotion) {
    if (!breathing || reduceMotion)
        return 0.85
    return inhale ? 1.0 : 0.55
}

export function circleWidth(pageWidth, textWidth) {
    return Math.min(pageWidth, Math.max(200, textWidth + 40))
}

export function cardColumns(width) {
    const columns = Math.floor(Number(width) / 180)
    return isFinite(columns) ? Math.max(2, columns) : 2
}
