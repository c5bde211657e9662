-- The adjective pools of two grammar drills, read by every session (guests too):
--   mg_sein_sifat_havuzu: adjectives that describe a person after "sein", for the sentences of
--     the sein drill;
--   mg_derece_havuzu: adjectives with their comparative and superlative, for the comparison drill.
-- Both give the adjectives of the level asked for and of the levels below it, in the order of
-- practice, at most p_limit (1 to 200; null: 60) of them, each with its meaning in p_dil (one of
-- the eight content languages), else in English, else in Turkish.

create or replace function ic.mg_sifat_duzeyleri(p_duzey text) returns text[]
language plpgsql immutable set search_path = pg_catalog as $$
declare
  v_tumu constant text[] := array['A1', 'A2', 'B1', 'B2', 'C1', 'C2'];
  v_sira integer := array_position(v_tumu, upper(btrim(p_duzey)));
begin
  if v_sira is null then
    raise exception 'p_duzey: "%" is not a level', p_duzey using errcode = '22023';
  end if;
  return v_tumu[1:v_sira];
end
$$;
revoke all on function ic.mg_sifat_duzeyleri(text) from public, anon, authenticated;
grant execute on function ic.mg_sifat_duzeyleri(text) to authenticated;

create or replace function ic.mg_sifat_dili(p_dil text) returns text
language plpgsql immutable set search_path = pg_catalog as $$
begin
  if p_dil is null or p_dil not in ('tr', 'en', 'ar', 'de', 'pl', 'ro', 'ru', 'uk') then
    raise exception 'p_dil: "%" is not a content language', p_dil using errcode = '22023';
  end if;
  return p_dil;
end
$$;
revoke all on function ic.mg_sifat_dili(text) from public, anon, authenticated;
grant execute on function ic.mg_sifat_dili(text) to authenticated;

create or replace function public.mg_sein_sifat_havuzu(p_duzey text, p_limit integer, p_dil text)
returns table (id integer, sifat text, anlam text)
language plpgsql stable set search_path = pg_catalog, public as $$
declare
  v_duzeyler text[] := ic.mg_sifat_duzeyleri(p_duzey);
  v_dil text := ic.mg_sifat_dili(p_dil);
begin
  return query
  select s.id, s.pozitiv,
         (select a.anlam from mg_sifat_anlamlari a
           where a.sifat_id = s.id and a.dil in (v_dil, 'en', 'tr')
           order by array_position(array[v_dil, 'en', 'tr'], a.dil)
           limit 1)
    from mg_sifatlar s
   where s.sein_uygun and s.duzey = any (v_duzeyler)
   order by s.sira, s.id
   limit least(greatest(coalesce(p_limit, 60), 1), 200);
end
$$;
revoke all on function public.mg_sein_sifat_havuzu(text, integer, text) from public, anon, authenticated;
grant execute on function public.mg_sein_sifat_havuzu(text, integer, text) to authenticated;

create or replace function public.mg_derece_havuzu(p_duzey text, p_limit integer, p_dil text)
returns table (id integer, pozitiv text, komparativ text, superlativ text, anlam text)
language plpgsql stable set search_path = pg_catalog, public as $$
declare
  v_duzeyler text[] := ic.mg_sifat_duzeyleri(p_duzey);
  v_dil text := ic.mg_sifat_dili(p_dil);
begin
  return query
  select s.id, s.pozitiv, s.komparativ, s.superlativ,
         (select a.anlam from mg_sifat_anlamlari a
           where a.sifat_id = s.id and a.dil in (v_dil, 'en', 'tr')
           order by array_position(array[v_dil, 'en', 'tr'], a.dil)
           limit 1)
    from mg_sifatlar s
   where s.komparativ is not null and s.duzey = any (v_duzeyler)
   order by s.sira, s.id
   limit least(greatest(coalesce(p_limit, 50), 1), 200);
end
$$;
revoke all on function public.mg_derece_havuzu(text, integer, text) from public, anon, authenticated;
grant execute on function public.mg_derece_havuzu(text, integer, text) to authenticated;
