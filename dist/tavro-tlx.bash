# bash completion for tavro-tlx: its commands, its options, and file names for their operands.

_tavro_tlx()
{
    local cur prev commands="list build import dump export-csv import-csv show diff show-rml import-rml"
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}

    if [[ $prev == --zone ]]; then
        COMPREPLY=($(compgen -W "0 1 2 3 4 5 6 7 8" -- "$cur"))
        return
    fi
    if [[ $prev == --app-dir ]]; then
        compopt -o filenames 2>/dev/null
        COMPREPLY=($(compgen -d -- "$cur"))
        return
    fi

    # The command and the number of its operands before the word being completed.
    local i word command="" operand=0
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ $word == --app-dir || $word == --zone ]]; then
            ((i++))
        elif [[ $word == -* ]]; then
            :
        elif [[ -z $command ]]; then
            command=$word
        else
            ((operand++))
        fi
    done

    if [[ $cur == -* ]]; then
        local options="--app-dir --help"
        case $command in
            show) options+=" --json --show-keys" ;;
            diff | show-rml) options+=" --json" ;;
            import-rml) options+=" --zone" ;;
        esac
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi
    if [[ -z $command ]]; then
        COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        return
    fi

    # What each operand is: a TLX file, a configuration list database, a project file, a map
    # kind, a CSV file, or any file.
    local kind=""
    case $command:$operand in
        list:0 | dump:0 | import:0 | export-csv:0 | show:0 | diff:0 | diff:1) kind=tlx ;;
        build:0 | import:1 | import-csv:0 | import-rml:1) kind=mdb ;;
        show-rml:0 | import-rml:0) kind=rml ;;
        export-csv:1 | import-csv:1) kind=map ;;
        import-csv:2) kind=csv ;;
        build:1) kind=any ;;
    esac
    if [[ $kind == map ]]; then
        COMPREPLY=($(compgen -W "rf ip" -- "$cur"))
        return
    fi
    [[ -n $kind ]] || return
    compopt -o filenames 2>/dev/null
    local IFS=$'\n'
    case $kind in
        tlx) COMPREPLY=($(compgen -d -- "$cur") $(compgen -f -X '!*.[tT][lL][xX]' -- "$cur")) ;;
        mdb) COMPREPLY=($(compgen -d -- "$cur") $(compgen -f -X '!*.mdb' -- "$cur")) ;;
        rml) COMPREPLY=($(compgen -d -- "$cur") $(compgen -f -X '!*.[rR][mM][lL]' -- "$cur")) ;;
        csv) COMPREPLY=($(compgen -d -- "$cur") $(compgen -f -X '!*.[cC][sS][vV]' -- "$cur")) ;;
        any) COMPREPLY=($(compgen -f -- "$cur")) ;;
    esac
}
complete -F _tavro_tlx tavro-tlx
